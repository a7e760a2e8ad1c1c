#pragma once

#include <vector>

namespace Vantor {

/// A value over time: cubic between its keys, and held before the first and after the last.
class AnimationCurve {
public:
    /// With flat tangents, the default, the value eases out of one key and into the next.
    struct Key {
        double time = 0;
        float value = 0;
        float inTangent = 0;
        float outTangent = 0;
    };

    AnimationCurve() = default;
    /// In the order of time.
    explicit AnimationCurve(std::vector<Key> keys) : keys(std::move(keys)) {}

    static AnimationCurve EaseInOut(double startTime, float startValue, double endTime, float endValue);
    static AnimationCurve Linear(double startTime, float startValue, double endTime, float endValue);

    /// 0 without keys.
    float Evaluate(double time) const;
    double EndTime() const { return keys.empty() ? 0 : keys.back().time; }
    bool IsEmpty() const { return keys.empty(); }

private:
    std::vector<Key> keys;
};

} // namespace Vantor
