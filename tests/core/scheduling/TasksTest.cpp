#include "core/scheduling/SchedulingTest.h"
#include "core/scheduling/VantorRoutineTask.h"
#include "core/scheduling/tasks/CoTask.h"
#include "core/scheduling/tasks/CoYield.h"
#include "core/scheduling/tasks/KestrelScheduler.h"
#include "core/scheduling/tasks/VantorScheduler.h"

namespace Kestrel::Scheduling {
namespace {

using Task = CoTask<int, std::string>;

Routine TwoFramesThen(Yield last) {
    co_yield CoYield::NextFrame();
    co_yield CoYield::NextFrame();
    co_yield last;
    throw std::runtime_error("ran past its end");
}

class TasksTest : public SchedulingTest {
protected:
    VantorScheduler onEngine;
    KestrelScheduler onGameClock{*scheduler};
    std::vector<IScheduler*> schedulers{&onEngine, &onGameClock};
};

TEST_F(TasksTest, ATaskEndsWithItsValueOnEitherSchedulerAndCanBeWaitedFor) {
    for (IScheduler* runner : schedulers) {
        const auto failing = Task::CreateAndStart(TwoFramesThen(Task::Return("no")), *runner);
        const auto paused = Task::CreateAndStart(TwoFramesThen(Task::Return(7)), *runner);
        const auto waiting = Task::CreateAndStart(After(paused, "waited"), *runner);
        paused->Pause();
        RunFrames();
        EXPECT_THROW(failing->Error(), std::logic_error);
        RunFrames();
        EXPECT_EQ(failing->Error(), "no");

        RunFrames(5);
        EXPECT_TRUE(paused->Running() && waiting->Running());
        paused->Unpause();
        RunFrames(3);
        EXPECT_EQ(paused->Result(), 7);
        EXPECT_EQ(Read(), "waited");
    }
}

TEST_F(TasksTest, AStoppedTaskHasNoErrorAndAResultOfTheWrongKindIsReported) {
    for (IScheduler* runner : schedulers) {
        const auto stopped = Task::CreateAndStart(TwoFramesThen(Task::Return("no")), *runner);
        const auto mismatched = CoTask<std::string>::CreateAndStart(TwoFramesThen(CoReturn::Result(7)), *runner);
        stopped->Stop();
        RunFrames(4);
        EXPECT_EQ(stopped->Error(), "");
        EXPECT_EQ(TakeLogged("Type missmatch!"), 1);
    }
}

TEST_F(TasksTest, AnEngineRoutineTaskKeepsItsValueOrItsException) {
    const VantorRoutineTask<int> answered(TwoFramesThen(YieldValue(7)), *scheduler);
    const VantorRoutineTask<int> failed(TwoFramesThen(YieldValue(7.0)), *scheduler);
    VantorRoutineTask<> stopped(TwoFramesThen(NextFrame), *scheduler);
    stopped.Stop();
    RunFrames(3);
    EXPECT_EQ(answered.Value(), 7);
    EXPECT_TRUE(failed.IsDone());
    EXPECT_THROW(failed.Value(), std::runtime_error);
    EXPECT_FALSE(stopped.Running() || stopped.IsDone());
}

} // namespace
} // namespace Kestrel::Scheduling
