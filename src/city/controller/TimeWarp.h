#pragma once

#include "core/Namespaces.h"

namespace MTR {

/// The course of one time warp: the game clock speeds up, runs the bought seconds at full speed, and slows down again.
class TimeWarp {
public:
    explicit TimeWarp(double seconds);

    double Seconds() const { return seconds; }

    /// Once a frame. False when the warp is over and the clock runs normally.
    bool Step();
    /// Gives what is left of the bought seconds at once. For when no frames will come that could slow the clock down.
    void Settle();

private:
    enum class Phase { RampingUp, FullSpeed, RampingDown };

    double seconds;
    double maximumScale;
    /// The game time at which full speed ends.
    double fullSpeedUntil = 0;
    Phase phase = Phase::RampingUp;
};

} // namespace MTR
