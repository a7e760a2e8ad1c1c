/*
 * Checks timers set by wall clock, by game time and through ActionInvoker by letting their actions
 * append letters to the diary. The order and number of the letters then show which timers fired
 * and when. Tests move time by running it or by skipping the clock ahead, which passes over
 * firings.
 */
#include "core/scheduling/ActionInvoker.h"
#include "core/scheduling/SchedulingTest.h"
#include "core/scheduling/TimerManager.h"

namespace Kestrel::Scheduling {
namespace {

using MTR::ActionInvoker;

class TimersTest : public SchedulingTest {
protected:
    Action<> Note(std::string text) {
        return [this, text] { diary += text; };
    }

    TimerManager& timers = SceneObject::Create("Timers").AddComponent<TimerManager>();
};

TEST_F(TimersTest, OneShotTimersThatAreDueAllFireInTimeOrder) {
    const DateTime now = DateTime::UtcNow();
    // Created in the order c, a, b but due in the order a, b, c, so the diary shows sorting by due
    // time.
    timers.CreateClockTimer(DateTimeKind::Utc, now.AddSeconds(-1), Note("c"));
    timers.CreateClockTimer(DateTimeKind::Utc, now.AddSeconds(-3), Note("a"));
    timers.CreateClockTimer(DateTimeKind::Utc, now.AddSeconds(-2), Note("b"));
    timers.CreateOnceGameTimer(0, Note("game "));
    RunFrames(3);
    EXPECT_EQ(Read(), "game abc");
}

TEST_F(TimersTest, AClockTimerKeepsToItsMarksAndSkipsMissedFirings) {
    // Counted from the start, 7 + 12.9 = 19.9 falls short of the mark at 20 and 20.1 is past it.
    // The skip to 90.1 passes 40, 60 and 80 without a firing for them, and the next letter comes
    // at 100.
    clock->Skip(7);
    timers.CreateClockTimer(DateTimeKind::Local, TimeSpan::FromSeconds(20), Note("x"));
    RunSeconds(12.9);
    EXPECT_EQ(Read(), "");
    RunSeconds(0.2);
    EXPECT_EQ(Read(), "x");
    clock->Skip(70);
    RunSeconds(9.8);
    EXPECT_EQ(Read(), "x");
    RunSeconds(0.2);
    EXPECT_EQ(Read(), "x");
    EXPECT_THROW(timers.CreateClockTimer(DateTimeKind::Utc, TimeSpan(), Note("")), std::invalid_argument);
}

TEST_F(TimersTest, AFastTimerFiresOnceAFrameUntilItCancelsItself) {
    // Declared ahead of the lambda, which captures it by reference and reads it when firing, after
    // the assignment.
    TimerPtr timer;
    timer = timers.CreateGameTimer(0.001f, [&] {
        if ((diary += "x").size() == 3)
            timer->Cancel();
    });
    RunFrames(2);
    EXPECT_EQ(diary, "xx");
    RunFrames(5);
    EXPECT_EQ(diary, "xxx");
}

TEST_F(TimersTest, AnActionRegisteredTwiceRunsOnceAtTheEarlierTime) {
    const Action<> action = Note("x");
    ActionInvoker::Invoke(timers, action, 5, false);
    ActionInvoker::Invoke(timers, action, 1, false);
    // The call for 1 second replaces the one for 5, so nothing more comes by 6.1 seconds.
    EXPECT_EQ(TakeLogged("Overriding enumerator"), 1);
    RunSeconds(1.1);
    EXPECT_EQ(Read(), "x");
    RunSeconds(5);
    EXPECT_EQ(Read(), "");

    ActionInvoker::InvokeRepeating(timers, action, 2, 10, true);
    // Firings fall at 2 and 12 seconds. The next would be at 22, within the second run of 13, had
    // it not been cancelled.
    RunSeconds(13);
    ActionInvoker::CancelInvoke(timers, action);
    RunSeconds(13);
    EXPECT_EQ(Read(), "xx");
}

} // namespace
} // namespace Kestrel::Scheduling
