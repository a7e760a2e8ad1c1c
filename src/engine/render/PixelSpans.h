#pragma once

#include "engine/render/DrawList.h"

/// The software canvas's inner loops: each paints `count` pixels of one row.
namespace Vantor::PixelSpans {

/// A straight walk through a picture, in 1/65536 of a texel from the centre of its first texel. Every step must have
/// a texel to its right and one below.
struct Walk {
    static constexpr int One = 1 << 16;

    const Image* picture;
    bool pointFiltered;
    int x;
    int y;
    int stepX;
    int stepY;
};

void Fill(Pixel* target, int count, Pixel color, Blend blend);
void Copy(Pixel* target, int count, const Walk& walk, Pixel tint, Blend blend);

} // namespace Vantor::PixelSpans
