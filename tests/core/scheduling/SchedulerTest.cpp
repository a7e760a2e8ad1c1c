/*
 * Pins down when the scheduler steps a routine and in what order, above all when routines are
 * stopped, restarted, orphaned or fail in the middle of a pass. Routines write words into a diary
 * as they run, and a test advances frames or seconds and then reads it, so the expected string is
 * the order of execution. A yielded number is a point in game time, while a yielded routine makes
 * the yielding one wait for its end. Much of the behaviour rests on a distinction between
 * registered routines, which have a turn of their own, and those waiting for a child, which have
 * none.
 */
#include "core/scheduling/SchedulingTest.h"
#include "core/scheduling/Wait.h"

namespace Kestrel::Scheduling {
namespace {

class SchedulerTest : public SchedulingTest {
protected:
    Routine StartsItselfAgain() {
        scheduler->StartRoutine(itself);
        diary += "first ";
        co_yield NextFrame;
        diary += "second ";
    }

    // Stops itself while it is being stepped, when it is not registered, so the stop finds nothing
    // and warns. The next yield registers it again, after the routine it has just started, and
    // that one therefore runs first in the following frame.
    Routine StopsItself() {
        co_yield NextFrame;
        scheduler->StopRoutine(itself);
        diary += "stopped ";
        Started(After(NextFrame, "started in that step "));
        co_yield NextFrame;
        diary += "went on ";
        // Due only after its owner has been removed.
        co_yield Timing::time() + 1;
        diary += "outlived its owner ";
    }

    // Meant to be started a second time while it waits for the child. That start carries it past
    // the first yield, and from then on the time it yields decides its next step.
    Routine RestartedWhileItWaits(Routine child) {
        co_yield child;
        diary += "restarted ";
        co_yield Timing::time() + 1;
        diary += "on time ";
    }

    Routine Ticks() {
        for (;;) {
            diary += "tick ";
            co_yield NextFrame;
        }
    }

    // Takes its object as a parameter and needs no fixture. The pointer is used after the wait, so
    // the object must still exist at that time.
    static Routine Destroys(double time, SceneObject* object) {
        co_yield time;
        object->Destroy();
    }

    Routine itself;
};

Routine FailsAt(double time) {
    co_yield time;
    throw std::runtime_error("the crane fell over");
}

// Waits a frame before it throws, so that a routine yielding it is already waiting when the
// failure comes.
Routine Failing() {
    co_yield NextFrame;
    throw std::runtime_error("the crane fell over");
}

TEST_F(SchedulerTest, DueRoutinesRunByGroupThenTimeThenOrderOfStarting) {
    // The letters give the expected order, not the order of starting. c is due at -5 and goes
    // before d and e, both due at -1, and of those two d was started first. a is started after
    // these but belongs to the next-frame group, which leads.
    Started(After(-1.0, "d"));
    Started(After(-5.0, "c"));
    Started(After(-1.0, "e"));
    Started(After(WaitForSeconds(2), "b"));
    const Routine nextFrame = Started(After(NextFrame, "a"));
    const Routine later = Started(After(5.0, "f"));
    EXPECT_EQ(Read(), "");
    EXPECT_EQ(Scheduler::TimeLeft(nextFrame), 1e-6);
    // The routine is still registered for second 5, and a second registration is refused.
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
    // While it waits for the child, the routine has no turn of its own and does not count as
    // running.
    EXPECT_FALSE(scheduler->IsRunning(first));
    // Two waiters remain, so the child keeps running. Compare the next test, where the only waiter
    // is stopped.
    scheduler->StopRoutine(leaver);
    RunFrames();
    EXPECT_EQ(Read(), "child first second ");
}

TEST_F(SchedulerTest, StoppingAWaitResumesItsWaiterNextFrameAndStoppingTheOnlyWaiterStopsTheWait) {
    const Routine spedUp = After(100.0, "never ");
    Started(After(spedUp, "finished "));
    const Routine orphan = After(NextFrame, "orphan ");
    scheduler->StopRoutine(Started(After(orphan, "parent ")));
    // Ending the wait early does not step the waiter at once, so the diary stays empty until the
    // next frame.
    scheduler->StopRoutine(spedUp);
    EXPECT_EQ(Read(), "");
    RunFrames();
    EXPECT_EQ(Read(), "finished ");
    // A stopped routine keeps its due time: about 100 seconds minus one frame are left.
    EXPECT_GT(Scheduler::TimeLeft(spedUp), 99);

    scheduler->StopRoutine(spedUp);
    EXPECT_EQ(TakeLogged("Unable to find routine in _parents"), 1);
}

TEST_F(SchedulerTest, ARoutineStoppedDuringThePassIsSkipped) {
    const Routine victim = After(NextFrame, "victim");
    // Registered before the victim, so in the shared pass the callback comes first and the
    // victim's turn is still ahead when it is stopped.
    scheduler->ExecuteNextFrame([&] { scheduler->StopRoutine(victim); });
    Started(victim);
    RunFrames(2);
    EXPECT_EQ(Read(), "");
}

TEST_F(SchedulerTest, ARoutineStoppedAndStartedAgainDuringThePassStepsOnlyInItsRestart) {
    const Routine ticker = Ticks();
    scheduler->ExecuteNextFrame([&] {
        scheduler->StopRoutine(ticker);
        scheduler->StartRoutine(ticker);
    });
    Started(ticker);
    EXPECT_EQ(Read(), "tick ");
    // In this pass the callback runs first and its restart steps the ticker at once, which writes
    // the one tick. Serving the old turn as well would give two.
    RunFrames();
    EXPECT_EQ(Read(), "tick ") << "the turn it had before the stop is not served";
    RunFrames();
    EXPECT_EQ(Read(), "tick ") << "its new turn comes in the next pass";
}

TEST_F(SchedulerTest, AfterAFailureAndManyStopsTheDueRoutinesStillRunInTheirOrder) {
    const double now = Timing::time();
    std::vector<Routine> stopped;
    // Due 0.1 ms apart, from 50 ms to about 110 ms after now, these surround the few routines that
    // stay. Taking 600 of them out must not disturb the order of the rest.
    for (int index = 0; index < 600; ++index)
        stopped.push_back(Started(After(now + 0.05 + index * 1e-4, "stopped ")));
    // Started in the reverse of their due order, so a scheduler that fell back on the order of
    // starting would be caught.
    Started(After(now + 0.05 + 2e-4, "c "));
    Started(After(now + 0.05 + 1e-4, "b "));
    // Due at the same time as a but started before it, so the failure comes first and cuts off the
    // pass.
    Started(FailsAt(now + 0.05));
    Started(After(now + 0.05, "a "));
    for (const Routine& routine : stopped)
        scheduler->StopRoutine(routine);

    while (TakeLogged("the crane fell over") == 0) {
        // Keeps a failure that is never logged from looping forever.
        ASSERT_LT(Timing::time(), now + 1);
        RunFrames();
    }
    EXPECT_EQ(Read(), "") << "the rest of the pass waits for the next frame";
    RunSeconds(0.1);
    EXPECT_EQ(Read(), "a b c ");
}

TEST_F(SchedulerTest, TheWaitersOfARoutineThatThrewGoOn) {
    Started(After(Failing(), "waiter "));
    Started(After(NextFrame, "other "));
    RunFrames(2);
    EXPECT_EQ(TakeLogged("the crane fell over"), 1);
    // The exception ends the first pass before other has its turn. In the second, other is still
    // ahead of the waiter, which was released by the failure.
    EXPECT_EQ(Read(), "other waiter ");
}

TEST_F(SchedulerTest, ARoutineWhoseOwnerIsGoneEndsAtItsNextStepAndItsWaitersGoOnInThatStep) {
    // Removed before the step, or on its way out since an earlier step of the same pass: neither runs on it.
    for (const bool removed : {true, false}) {
        SceneObject& owner = SceneObject::Create("House");
        const double now = Timing::time();
        // Started before the owned routine and due at the same time, so it destroys the owner
        // earlier in the same pass.
        if (!removed)
            Started(Destroys(now + 1, &owner));
        const Routine owned = After(now + 1, "owned ");
        scheduler->StartRoutine(owned, owner);
        Started(After(owned, "waiter "));
        Started(After(now + 0.5, "earlier "));
        Started(After(now + 1, "later "));
        RunSeconds(0.6);
        EXPECT_EQ(Read(), "earlier ");
        if (removed) {
            owner.Destroy();
            // Gives the removal a frame to finish, well before the owned routine is due. That is
            // why the log can no longer name the owner, while an owner destroyed within the pass
            // is still reported as House.
            RunFrames();
        }
        RunSeconds(0.5);
        // The waiter comes before later, though later has its own turn in this pass: the dropped
        // routine releases its waiters on the spot.
        EXPECT_EQ(Read(), "waiter later ");
        const std::string name = removed ? "unknown" : "House";
        EXPECT_EQ(
            TakeLogged("Routine was still running on sceneObject (" + name + ") that has been destroyed.\n/House: "),
            1);
    }
}

TEST_F(SchedulerTest, StartingARoutineAgainIsRefusedOnlyWhileItIsRegistered) {
    const Routine child = After(NextFrame, "child ");
    const Routine parent = Started(After(child, "parent "));
    EXPECT_FALSE(scheduler->IsRunning(parent));
    // The parent waits and is not registered, so this start is accepted and steps it at once. The
    // child is not stopped by that and writes its word a frame later.
    scheduler->StartRoutine(parent);
    EXPECT_EQ(Read(), "parent ");
    RunFrames();
    EXPECT_EQ(Read(), "child ");

    SceneObject& house = SceneObject::Create("House");
    const Routine owned = After(After(NextFrame, "owned child "), "owned ");
    scheduler->StartRoutine(owned, house);
    // This routine also just waits for a child, but an owner is recorded for it, and that alone is
    // enough to refuse it.
    EXPECT_THROW(scheduler->StartRoutine(owned, house), std::invalid_argument) << "it has an owner";
    const Routine registered = After(NextFrame, "registered ");
    scheduler->StartRoutine(registered, house);
    // Both reasons to refuse apply here. The owner is checked first, so the exception differs from
    // the one for a start without an owner.
    EXPECT_THROW(scheduler->StartRoutine(registered, house), std::invalid_argument) << "a second owner, first";
    EXPECT_THROW(scheduler->StartRoutine(registered), SchedulerException);
    RunFrames();
    EXPECT_EQ(Read(), "owned child owned registered ");

    // Started again while it waits, it keeps to what it yields then, and the child's end does not step it early.
    const Routine restarted = Started(RestartedWhileItWaits(After(NextFrame, "its child ")));
    scheduler->StartRoutine(restarted);
    EXPECT_EQ(Read(), "restarted ");
    RunFrames(2);
    EXPECT_EQ(Read(), "its child ");
    RunSeconds(1.1);
    EXPECT_EQ(Read(), "on time ");

    itself = Started(StartsItselfAgain());
    EXPECT_EQ(Read(), "first ");
    EXPECT_TRUE(scheduler->IsRunning(itself));
    RunFrames();
    EXPECT_EQ(Read(), "second ");
}

TEST_F(SchedulerTest, ARoutineStoppedInItsOwnStepWarnsAndGoesOn) {
    SceneObject& owner = SceneObject::Create("House");
    itself = StopsItself();
    scheduler->StartRoutine(itself, owner);
    // Registered after the self-stopping routine, so its word follows "stopped " in the same
    // frame.
    Started(After(NextFrame, "started later "));
    RunFrames();
    EXPECT_EQ(Read(), "stopped started later ");
    EXPECT_EQ(TakeLogged("Unable to find routine in _parents"), 1);
    RunFrames();
    EXPECT_EQ(Read(), "started in that step went on ") << "numbered anew as it is registered again";

    owner.Destroy();
    // Lets the owner disappear before the routine's last wait of one second is over, so the step
    // that falls due finds no owner and is dropped with a log entry.
    RunFrames();
    RunSeconds(1.1);
    EXPECT_EQ(Read(), "") << "its owner is kept through the stop";
    EXPECT_EQ(TakeLogged("Routine was still running on sceneObject (unknown) that has been destroyed.\n/House: "), 1);
}

TEST_F(SchedulerTest, ReadyMadeWaitsCountFramesAndGameTime) {
    bool ready = false;
    Started(After(Wait::Frames(3), "frames "));
    Started(After(Wait::Minutes(1), "minute "));
    Started(After(Wait::UntilTrue([&] { return ready; }, 2), "ready "));
    // One frame short of the three, so a wait that counted its starting step as a frame would show
    // up here.
    RunFrames(2);
    EXPECT_EQ(Read(), "");
    RunFrames();
    EXPECT_EQ(Read(), "frames ");

    ready = true;
    // At 60 times the speed, 1.05 seconds make 63 seconds of game time, enough for the minute. The
    // condition is already true by then, so ready comes first.
    Timing::SetScale(60);
    RunSeconds(1.05);
    EXPECT_EQ(Read(), "ready minute ");
}

} // namespace
} // namespace Kestrel::Scheduling
