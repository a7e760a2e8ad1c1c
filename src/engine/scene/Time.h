#pragma once

#include <cstdint>

/// The engine's time, in seconds since start-up. All but `Real` stand still during a frame and while paused.
namespace Vantor::Time {

/// Engine time: frame times multiplied by the scale.
double Now();
float Delta();
double Unscaled();
float UnscaledDelta();
double Real();
std::int64_t FrameCount();

float Scale();
void SetScale(float scale);

/// Starts a frame, taking its length from the clock.
void BeginFrame();

} // namespace Vantor::Time
