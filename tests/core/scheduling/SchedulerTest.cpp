#include "core/scheduling/SchedulingTest.h"
#include "core/scheduling/Wait.h"

namespace Kestrel::Scheduling {
namespace {

using SchedulerTest = SchedulingTest;

Routine Failing() {
    co_yield NextFrame;
    throw std::runtime_error("the crane fell over");
}

TEST_F(SchedulerTest, DueRoutinesRunByGroupThenTimeThenOrderOfStarting) {
    Started(After(-1.0, "d"));
    Started(After(-5.0, "c"));
    Started(After(-1.0, "e"));
    Started(After(WaitForSeconds(2), "b"));
    const Routine nextFrame = Started(After(NextFrame, "a"));
    const Routine later = Started(After(5.0, "f"));
    EXPECT_EQ(Read(), "");
    EXPECT_EQ(Scheduler::TimeLeft(nextFrame), 1e-6);
    EXPECT_THROW(scheduler->StartRoutine(later), SchedulerException);

    RunSeconds(4.9);
    EXPECT_EQ(Read(), "abcde");
    EXPECT_NEAR(Scheduler::TimeLeft(later), 0.1, 1e-4);
    RunSeconds(0.2);
    EXPECT_EQ(Read(), "f");
}

TEST_F(SchedulerTest, WaitersResumeInTheStepThatEndsTheirSharedChild) {
    const Routine child = After(NextFrame, "child ");
    const Routine first = Started(After(child, "first "));
    const Routine leaver = Started(After(child, "leaver "));
    Started(After(child, "second "));
    EXPECT_FALSE(scheduler->IsRunning(first));
    scheduler->StopRoutine(leaver);
    RunFrames();
    EXPECT_EQ(Read(), "child first second ");
}

TEST_F(SchedulerTest, StoppingAWaitResumesItsWaiterNextFrameAndStoppingTheOnlyWaiterStopsTheWait) {
    const Routine spedUp = After(100.0, "never ");
    Started(After(spedUp, "finished "));
    const Routine orphan = After(NextFrame, "orphan ");
    scheduler->StopRoutine(Started(After(orphan, "parent ")));
    scheduler->StopRoutine(spedUp);
    EXPECT_EQ(Read(), "");
    RunFrames();
    EXPECT_EQ(Read(), "finished ");
    EXPECT_GT(Scheduler::TimeLeft(spedUp), 99);

    scheduler->StopRoutine(spedUp);
    EXPECT_EQ(TakeLogged("Unable to find routine in _parents"), 1);
}

TEST_F(SchedulerTest, ARoutineStoppedDuringThePassIsSkipped) {
    const Routine victim = After(NextFrame, "victim");
    scheduler->ExecuteNextFrame([&] { scheduler->StopRoutine(victim); });
    Started(victim);
    RunFrames(2);
    EXPECT_EQ(Read(), "");
}

TEST_F(SchedulerTest, TheWaitersOfARoutineThatThrewGoOn) {
    Started(After(Failing(), "waiter "));
    Started(After(NextFrame, "other "));
    RunFrames(2);
    EXPECT_EQ(TakeLogged("the crane fell over"), 1);
    EXPECT_EQ(Read(), "other waiter ");
}

TEST_F(SchedulerTest, ARoutineWhoseOwnerIsGoneEndsWithoutRunning) {
    SceneObject& owner = SceneObject::Create("House");
    const Routine owned = After(1.0, "owned ");
    scheduler->StartRoutine(owned, owner);
    Started(After(owned, "waiter "));
    owner.Destroy();
    RunSeconds(1.1);
    EXPECT_EQ(Read(), "waiter ");
    EXPECT_EQ(TakeLogged("that has been destroyed.\n/House"), 1);
}

TEST_F(SchedulerTest, ReadyMadeWaitsCountFramesAndGameTime) {
    bool ready = false;
    Started(After(Wait::Frames(3), "frames "));
    Started(After(Wait::Minutes(1), "minute "));
    Started(After(Wait::UntilTrue([&] { return ready; }, 2), "ready "));
    RunFrames(2);
    EXPECT_EQ(Read(), "");
    RunFrames();
    EXPECT_EQ(Read(), "frames ");

    ready = true;
    Timing::SetScale(60);
    RunSeconds(1.05);
    EXPECT_EQ(Read(), "ready minute ");
}

} // namespace
} // namespace Kestrel::Scheduling
