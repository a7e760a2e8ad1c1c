/*
 * Checks that game time keeps counting across a restart, with jumps, warps and recorded windows of
 * faster time included. Each restart saves first, moves the device clock and builds the scene's
 * clock objects again, and the expected time is the sum of the parts.
 */
#include "core/scheduling/SchedulingTest.h"
#include "core/scheduling/TimingScaleRestore.h"
#include "engine/scene/Time.h"

namespace Kestrel::Scheduling {
namespace {

class TimingTest : public SchedulingTest {
protected:
    // What is not saved before the restart is lost. TimingScaleRestore goes in ahead of Timing, so
    // it is there when Timing arrives.
    void CloseFor(double seconds) {
        Storage::SaveAll();
        RestartProcess();
        clock->Skip(seconds);
        SceneObject& object = SceneObject::Create("Clock");
        object.AddComponent<TimingScaleRestore>();
        object.AddComponent<Timing>();
    }
};

TEST_F(TimingTest, TheClockRunsOnWhileClosedAndFollowsTheDevice) {
    EXPECT_EQ(Timing::time(), 0);
    Timing::Instance()->MakeTimeJump(TimeSpan::FromSeconds(5));
    CloseFor(10'800);
    EXPECT_DOUBLE_EQ(Timing::time(), 10'805);
    clock->Skip(-3600);
    // 5 jumped and 10,800 closed make 10,805. Setting the device back by 3600 takes game time back
    // with it, to 7205.
    EXPECT_DOUBLE_EQ(Timing::time(), 7205);
}

TEST_F(TimingTest, ClosingDuringAWarpKeepsTheTimeItGained) {
    Timing::SetScale(10);
    // The engine's scale reads 5 under a warp of 10, yet game time still gains tenfold: 100 * 10 +
    // 1 second closed = 1001.
    EXPECT_EQ(Time::Scale(), 5);
    clock->Advance(100);
    CloseFor(1);
    EXPECT_DOUBLE_EQ(Timing::time(), 1001);
    EXPECT_EQ(Timing::scale(), 1);
}

TEST_F(TimingTest, ARecordedWindowCountsAtItsScaleUntilItsEnd) {
    // The fixture's first scene has no TimingScaleRestore; this restart adds one.
    CloseFor(0);
    TimingScaleRestore::Instance()->SetScaleUntil(2, DateTime::UtcNow().AddHours(1));
    CloseFor(2 * 3600);
    // The first hour counts double and the second once: 2 + 1 = 3 hours.
    EXPECT_DOUBLE_EQ(Timing::time(), 3 * 3600);
}

TEST_F(TimingTest, CompactLocalTimesBecomeUtcSeconds) {
    clock->utcOffsetTicks = TimeSpan::FromHours(1).Ticks();
    // 23:59:59 local time at an offset of one hour is 22:59:59 UTC, given in seconds since the
    // start of year 1.
    EXPECT_EQ(Timing::ConvertYMDhmsToUtc("20240131235959"), 63'842'338'799);
    EXPECT_EQ(Timing::ConvertYMDhmsToUtc("2024"), 0);
    EXPECT_EQ(TakeLogged("Unable to parse ymdhms format 2024"), 1);
}

} // namespace
} // namespace Kestrel::Scheduling
