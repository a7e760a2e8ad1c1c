/*
 * Drives coroutine tasks on two runners, the engine's own and one built on the fixture's
 * Scheduler, and expects the same outcome from both. Most cases feed in one helper routine that
 * waits two frames, yields a statement chosen by the test and throws if resumed after it. Frames
 * advance when a test asks for them, so what is read between two RunFrames calls depends on their
 * count. Later tests take the parts singly: how a statement presents itself to a runner, a
 * scheduler that is found late, and a task started straight on the Scheduler.
 */
#include "core/scheduling/SchedulingTest.h"
#include "core/scheduling/VantorRoutineTask.h"
#include "core/scheduling/tasks/CoTask.h"
#include "core/scheduling/tasks/CoYield.h"
#include "core/scheduling/tasks/KestrelScheduler.h"
#include "core/scheduling/tasks/VantorScheduler.h"

namespace Kestrel::Scheduling {
namespace {

using Task = CoTask<int, std::string>;

// The throw proves that a return statement ends the routine where it is yielded. With NextFrame as
// the last statement the throw can be reached, so such a routine has to be stopped before its
// third wait is over.
Routine TwoFramesThen(Yield last) {
    co_yield CoYield::NextFrame();
    co_yield CoYield::NextFrame();
    co_yield last;
    throw std::runtime_error("ran past its end");
}

class TasksTest : public SchedulingTest {
protected:
    VantorScheduler onEngine;
    // The base constructor has already set scheduler when this member is initialised.
    KestrelScheduler onGameClock{*scheduler};
    std::vector<IScheduler*> schedulers{&onEngine, &onGameClock};
};

TEST_F(TasksTest, ATaskEndsWithItsValueOnEitherSchedulerAndCanBeWaitedFor) {
    for (IScheduler* runner : schedulers) {
        // The type of the argument picks the side: for CoTask<int, std::string> a string is the
        // error and an int is the result.
        const auto failing = Task::CreateAndStart(TwoFramesThen(Task::Return("no")), *runner);
        const auto paused = Task::CreateAndStart(TwoFramesThen(Task::Return(7)), *runner);
        const auto waiting = Task::CreateAndStart(After(paused, "waited"), *runner);
        paused->Pause();
        RunFrames();
        // One frame in, the routine is still in its second wait, and asking a running task for its
        // error throws. The next frame brings the return.
        EXPECT_THROW(failing->Error(), std::logic_error);
        RunFrames();
        EXPECT_EQ(failing->Error(), "no");

        RunFrames(5);
        EXPECT_TRUE(paused->Running() && waiting->Running());
        paused->Unpause();
        // Pausing kept both waits ahead of the task, so it needs these frames for them and for
        // waking the routine that waits on it.
        RunFrames(3);
        EXPECT_EQ(paused->Result(), 7);
        EXPECT_EQ(Read(), "waited");
    }
}

TEST_F(TasksTest, AStoppedTaskHasNoErrorAndAResultOfTheWrongKindIsReported) {
    for (IScheduler* runner : schedulers) {
        const auto stopped = Task::CreateAndStart(TwoFramesThen(Task::Return("no")), *runner);
        // CoReturn::Result does not know the task's type, so an int for a string task compiles and
        // is noticed only while running.
        const auto mismatched = CoTask<std::string>::CreateAndStart(TwoFramesThen(CoReturn::Result(7)), *runner);
        stopped->Stop();
        RunFrames(4);
        EXPECT_EQ(stopped->Error(), "");
        // The count is 1 again for the second runner, so TakeLogged has to forget what it has
        // counted.
        EXPECT_EQ(TakeLogged("Type missmatch!"), 1);
    }
}

TEST_F(TasksTest, AStatementPresentsItselfToEitherRunnerOrComplains) {
    const YieldStatement gameTime = CoYield::On(5.0);
    EXPECT_EQ(std::get<double>(gameTime->KestrelYieldable()), 5.0);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(gameTime->VantorYieldable()));
    EXPECT_EQ(TakeLogged("A Kestrel yield instruction is being passed to the Vantor Scheduler"), 1);
    // An empty variant is also the normal answer for a one-frame wait. The log is what tells it
    // from the fallback two lines up.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(CoYield::NextFrame()->KestrelYieldable()));

    const YieldStatement child = CoYield::On(TwoFramesThen(NextFrame));
    EXPECT_TRUE(std::holds_alternative<Routine>(child->KestrelYieldable()));
    // Unlike a wait in game time, a child routine has no fallback here: the complaint is logged
    // and the call throws.
    EXPECT_THROW(child->VantorYieldable(), std::logic_error);
    EXPECT_EQ(TakeLogged("Error! Cannot use busy IEnumerator a vantor yield statement!"), 1);

    const struct {
        YieldStatement statement;
        const char* complaint;
    } broken[] = {
        {CoYield::On(std::shared_ptr<Yieldable>()), "A yield object was null. This is unexpected!"},
        {std::make_shared<CoYield>(Yield(), CoYield::YieldType::Enumerator),
         "Busy IEnumerator was null. This is unexpected!"},
    };
    for (const auto& [statement, complaint] : broken) {
        EXPECT_THROW(statement->KestrelYieldable(), std::logic_error);
        EXPECT_EQ(TakeLogged(complaint), 1) << complaint;
    }
    EXPECT_THROW(CoYield::On(std::shared_ptr<Yieldable>())->VantorYieldable(), std::logic_error);
    EXPECT_EQ(TakeLogged("A vantor yield object was null. This is unexpected!"), 1);

    // Returns are ends and not waits, so both runners refuse them, whatever value they carry.
    for (const YieldStatement& returned : {CoReturn::Error(1), CoReturn::Result(std::string("x"))}) {
        EXPECT_THROW(returned->KestrelYieldable(), std::logic_error);
        EXPECT_THROW(returned->VantorYieldable(), std::logic_error);
    }
}

TEST_F(TasksTest, AGameClockSchedulerAsksItsGetterAgainUntilItGivesOne) {
    Scheduler* given = nullptr;
    // The getter captures given by reference, so the assignment further down reaches the scheduler
    // without building a new one. A null answer must not be remembered.
    KestrelScheduler later([&] { return given; });
    EXPECT_EQ(later.StartRoutine(TwoFramesThen(NextFrame)), nullptr);
    EXPECT_EQ(TakeLogged("The Kestrel scheduler backing this scheduler is null!"), 1);

    given = scheduler.Get();
    const auto handle = later.StartRoutine(TwoFramesThen(NextFrame));
    ASSERT_NE(handle, nullptr);
    EXPECT_TRUE(handle->IsRunning());
    handle->Stop();
    EXPECT_FALSE(handle->IsRunning());
    EXPECT_TRUE(std::holds_alternative<std::monostate>(handle->VantorYieldable()));
    EXPECT_EQ(TakeLogged("should not be mixed with the VantorScheduler"), 1);
}

TEST_F(TasksTest, AnEngineRoutineTaskKeepsItsValueOrItsException) {
    const VantorRoutineTask<int> answered(TwoFramesThen(YieldValue(7)), *scheduler);
    // A double does not pass for the int this task wants, though 7.0 would convert. Value then
    // throws a runtime_error, the type the routine throws when resumed past its last yield.
    const VantorRoutineTask<int> failed(TwoFramesThen(YieldValue(7.0)), *scheduler);
    VantorRoutineTask<> stopped(TwoFramesThen(NextFrame), *scheduler);
    stopped.Stop();
    RunFrames(3);
    EXPECT_EQ(answered.Value(), 7);
    EXPECT_TRUE(failed.IsDone());
    EXPECT_THROW(failed.Value(), std::runtime_error);
    // A stopped task is neither running nor done, while the failed one above counts as done.
    EXPECT_FALSE(stopped.Running() || stopped.IsDone());
}

} // namespace
} // namespace Kestrel::Scheduling
