/*
 * Holds one set of frame times that BeginFrame moves on: it measures the real time since its last
 * call, limits it and adds it to a scaled and an unscaled clock. Now, Delta and their like only
 * read what it stored, so a new scale shows in them from the next frame.
 */
#include "engine/scene/Time.h"

#include "engine/base/Clock.h"
#include "engine/base/Process.h"

#include <algorithm>

namespace Vantor::Time {
namespace {

// A stall or a pause counts as one slow frame, so that nothing leaps across the screen.
constexpr double LongestFrame = 1.0 / 3;

struct FrameTimes {
    double now = 0;
    double unscaled = 0;
    double lastReal = Real();
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    std::int64_t frameCount = 0;
};

FrameTimes& Times() {
    return Process::State<FrameTimes>();
}

} // namespace

double Now() {
    return Times().now;
}

float Delta() {
    return Times().delta;
}

double Unscaled() {
    return Times().unscaled;
}

float UnscaledDelta() {
    return Times().unscaledDelta;
}

double Real() {
    return Clock::Current().RealSeconds();
}

std::int64_t FrameCount() {
    return Times().frameCount;
}

float Scale() {
    return Times().scale;
}

void SetScale(float scale) {
    Times().scale = scale;
}

void BeginFrame() {
    FrameTimes& times = Times();
    const double real = Real();
    // A gap of 2 s counts as 1/3 s, and a clock that went back counts as 0.
    const double length = std::clamp(real - times.lastReal, 0.0, LongestFrame);
    // Takes the unlimited reading, so time that was cut off is not made up later.
    times.lastReal = real;
    times.unscaledDelta = float(length);
    times.delta = float(length * times.scale);
    times.unscaled += length;
    times.now += length * times.scale;
    ++times.frameCount;
}

} // namespace Vantor::Time
