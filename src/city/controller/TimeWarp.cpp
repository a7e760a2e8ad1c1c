#include "city/controller/TimeWarp.h"

#include "core/scheduling/Timing.h"

#include <algorithm>

namespace MTR {
namespace {

constexpr double LongWarpSeconds = 3600;
constexpr double ShortWarpScale = 100;
constexpr double LongWarpScale = 1000;
constexpr double RampUpFactor = 1.2;
constexpr double RampDownFactor = 0.8;
/// In real seconds. A frame can take for ever, when the computer goes to sleep.
constexpr double LongestRampStep = 0.1;

} // namespace

TimeWarp::TimeWarp(double seconds)
    : seconds(seconds), maximumScale(seconds < LongWarpSeconds ? ShortWarpScale : LongWarpScale) {}

bool TimeWarp::Step() {
    if (phase == Phase::RampingUp) {
        if (Timing::scale() < maximumScale) {
            Timing::SetScaleFor(std::min(maximumScale, Timing::scale() * RampUpFactor), LongestRampStep);
            return true;
        }
        phase = Phase::FullSpeed;
        fullSpeedUntil = Timing::time() + seconds;
        Timing::SetScaleFor(maximumScale, seconds / maximumScale);
    }
    // By the game clock, since engine time falls behind it whenever frames are slow.
    if (phase == Phase::FullSpeed && Timing::time() < fullSpeedUntil)
        return true;
    phase = Phase::RampingDown;
    if (Timing::scale() <= 1)
        return false;
    Timing::SetScaleFor(std::max(1.0, Timing::scale() * RampDownFactor), LongestRampStep);
    return true;
}

void TimeWarp::Settle() {
    Timing::SetScale(1);
    const double owed = phase == Phase::RampingUp ? seconds : fullSpeedUntil - Timing::time();
    if (phase != Phase::RampingDown && owed > 0)
        Timing::Instance()->MakeTimeJump(TimeSpan::FromSeconds(owed));
    phase = Phase::RampingDown;
}

} // namespace MTR
