/*
 * Interpolates between the two keys around a time with a cubic whose slopes at the ends are the
 * keys' tangents. The search needs the keys sorted by time.
 */
#include "engine/render/AnimationCurve.h"

#include <algorithm>

namespace Vantor {

AnimationCurve AnimationCurve::EaseInOut(double startTime, float startValue, double endTime, float endValue) {
    return AnimationCurve({Key{startTime, startValue}, Key{endTime, endValue}});
}

AnimationCurve AnimationCurve::Linear(double startTime, float startValue, double endTime, float endValue) {
    const float slope = endTime > startTime ? float((endValue - startValue) / (endTime - startTime)) : 0;
    return AnimationCurve({Key{startTime, startValue, slope, slope}, Key{endTime, endValue, slope, slope}});
}

float AnimationCurve::Evaluate(double time) const {
    if (keys.empty())
        return 0;
    // The first key strictly later than `time`, so `span` below is above 0 even when two keys
    // share a time.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin())
        return keys.front().value;
    if (next == keys.end())
        return keys.back().value;

    const Key &from = next[-1], &to = *next;
    const double span = to.time - from.time;
    const double s = (time - from.time) / span;
    const double eased = s * s * (3 - 2 * s);
    // Zero at both keys. For `Linear(0, 0, 2, 10)` at 0.5, `eased` gives 1.5625 and this adds
    // 0.9375, which makes 2.5.
    const double bend = span * s * (1 - s) * ((1 - s) * from.outTangent - s * to.inTangent);
    return float(from.value + (to.value - from.value) * eased + bend);
}

} // namespace Vantor
