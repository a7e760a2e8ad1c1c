#pragma once

#include "core/Namespaces.h"

#include <algorithm>
#include <vector>

namespace KestrelEngine {

/// The island's shape as smooth distances, which give a crisp coast at any zoom. Read from assets/island/.
class GroundField {
public:
    /// Distances are in cells, and positive inland.
    struct Sample {
        float fromWater = 0;
        float intoGrass = 0;
        /// A slow change of colour, from -1 to 1.
        float tone = 0;
    };

    GroundField();

    /// At a grid point. Beyond the field lies open sea.
    Sample At(float u, float v) const {
        const float x = Texel(u), y = Texel(v);
        const int column = int(x), row = int(y);
        const Sample* upper = &samples[std::size_t(row) * std::size_t(side) + std::size_t(column)];
        const Sample* lower = upper + side;
        const float across = x - float(column);
        return Mix(Mix(upper[0], upper[1], across), Mix(lower[0], lower[1], across), y - float(row));
    }

private:
    static Sample Mix(const Sample& a, const Sample& b, float t) {
        return {a.fromWater + (b.fromWater - a.fromWater) * t, a.intoGrass + (b.intoGrass - a.intoGrass) * t,
                a.tone + (b.tone - a.tone) * t};
    }

    float Texel(float cells) const {
        return std::clamp((cells + margin) * texelsPerCell - 0.5f, 0.f, float(side) - 1.01f);
    }

    float margin;
    float texelsPerCell;
    int side;
    std::vector<Sample> samples;
};

} // namespace KestrelEngine
