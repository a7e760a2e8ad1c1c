/*
 * Paints a row of pixels, four at a time, with a plain colour or with texels picked along a
 * `Walk`. `ForEachGroup` loads each group, has it shaded and stores it, down to the last one to
 * three pixels. Channels are worked on in 16-bit words, so their products and sums have to stay
 * below 65536. Positions and steps of a walk have 16 fractional bits. `Join` gives what it packs
 * full alpha.
 */
#include "engine/render/PixelSpans.h"

#include <cstring>

namespace Vantor::PixelSpans {
namespace {

// Four pixels at a time, in the compiler's portable vectors.
constexpr int Lanes = 4;
using Pixels = Pixel __attribute__((vector_size(16)));
using Pairs = std::uint64_t __attribute__((vector_size(16)));
using Words = std::uint16_t __attribute__((vector_size(16)));

constexpr Pixel White = 0xffffffff;
constexpr Pixel OpaqueAlpha = 0xff000000;

/// Each channel in 16 bits, which leaves room to multiply it by a weight from 0 to 256.
struct Channels {
    Words redBlue;
    Words alphaGreen;
};

// 0xAARRGGBB becomes 0x00RR00BB and 0x00AA00GG.
[[gnu::always_inline]] inline Channels Split(Pixels pixels) {
    return {Words(pixels) & 0xff, Words(pixels) >> 8};
}

[[gnu::always_inline]] inline Pixels Join(Channels channels) {
    return Pixels(channels.redBlue | channels.alphaGreen << 8) | OpaqueAlpha;
}

/// One value for both of a pixel's words.
[[gnu::always_inline]] inline Words Spread(Pixels values) {
    return Words(values | values << 16);
}

/// From 0..255 to 0..256.
[[gnu::always_inline]] inline Words ToWeight(Words channel) {
    // 255 becomes 256, a full weight, while 0 stays 0; 128 becomes 129.
    return channel + (channel >> 7);
}

[[gnu::always_inline]] inline Channels Mix(Channels from, Channels to, Words weight) {
    // The two weights add up to 256, so the largest sum is 255 * 256 + 128 = 65408, which still
    // fits 16 bits.
    const Words rest = 256 - weight;
    return {(from.redBlue * rest + to.redBlue * weight + 128) >> 8,
            (from.alphaGreen * rest + to.alphaGreen * weight + 128) >> 8};
}

[[gnu::always_inline]] inline Pixels Over(Channels source, Pixels below) {
    // The shift by 16 leaves each pixel's alpha alone, and `Spread` copies it to both words as the
    // weight.
    return Join(Mix(Split(below), source, ToWeight(Spread(Pixels(source.alphaGreen) >> 16))));
}

[[gnu::always_inline]] inline bool IsZero(Pixels pixels) {
    return (Pairs(pixels)[0] | Pairs(pixels)[1]) == 0;
}

struct Neighbours {
    Pixels left;
    Pixels right;
};

/// The texel at each offset and the one to its right.
[[gnu::always_inline]] inline Neighbours Gather(const Pixel* texels, int a, int b, int c, int d) {
    const auto pairAt = [texels](int offset) {
        std::uint64_t pair;
        // Two texels in one load, so the one after each offset must exist too, even where its
        // weight is 0.
        std::memcpy(&pair, texels + offset, sizeof pair);
        return pair;
    };
    const auto first = Pixels(Pairs{pairAt(a), pairAt(b)}), second = Pixels(Pairs{pairAt(c), pairAt(d)});
    return {__builtin_shufflevector(first, second, 0, 2, 4, 6), __builtin_shufflevector(first, second, 1, 3, 5, 7)};
}

/// Replaces each group of pixels by `shade(the group, index of its first pixel, lanes in use)`.
template <class Shade>
[[gnu::always_inline]] inline void ForEachGroup(Pixel* target, int count, Shade shade) {
    int done = 0;
    for (Pixels group; done + Lanes <= count; done += Lanes) {
        std::memcpy(&group, target + done, sizeof group);
        group = shade(group, done, Lanes);
        std::memcpy(target + done, &group, sizeof group);
    }
    if (const int rest = count - done; rest > 0) {
        Pixel* tail = target + done;
        // For a rest of 1, 2 or 3 the lanes hold pixels 0 0 0, 0 1 1 or 0 1 2, so nothing past the
        // end is touched. `rest / 2` and `rest - 1` therefore name both the lane and the pixel in
        // the stores below.
        const Pixels group = shade(Pixels{tail[0], tail[rest / 2], tail[rest - 1]}, done, rest);
        tail[rest - 1] = group[rest - 1];
        tail[rest / 2] = group[rest / 2];
        tail[0] = group[0];
    }
}

/// `Level` walks stay on one row of texels, as those of all unrotated quads do.
template <bool Level>
void CopyAlong(Pixel* target, int count, const Walk walk, Pixel tint, Blend blend) {
    const int pitch = walk.picture->width;
    const Pixel* texels = walk.picture->pixels.data() + (Level ? (walk.y >> 16) * pitch : 0);
    const Pixel fractionMask = walk.pointFiltered ? 0 : 0xff;
    const Pixels laneSteps{0, 1, 2, 3};
    const Pixels stepsX = laneSteps * Pixel(walk.stepX), stepsY = laneSteps * Pixel(walk.stepY);
    const Channels tints = Split(Pixels{} + tint);
    const Channels tintWeights{ToWeight(tints.redBlue), ToWeight(tints.alphaGreen)};

    ForEachGroup(
        target, count, [&](Pixels below, int first, int lanes) __attribute__((always_inline)) {
            const int x = walk.x + first * walk.stepX, y = Level ? walk.y : walk.y + first * walk.stepY;
            const auto offset = [&](int lane) __attribute__((always_inline)) {
                // Unused lanes repeat the first texel, so that nothing is read beyond the end of
                // the walk.
                const int step = lane < lanes ? lane : 0;
                return ((x + step * walk.stepX) >> 16) + (Level ? 0 : ((y + step * walk.stepY) >> 16) * pitch);
            };
            const int a = offset(0), b = offset(1), c = offset(2), d = offset(3);
            const Neighbours top = Gather(texels, a, b, c, d), bottom = Gather(texels + pitch, a, b, c, d);
            // Only clear texels: the pixels below stay as they are. `Opaque` ignores alpha, so it
            // must not leave here.
            if (blend == Blend::Alpha && IsZero((top.left | top.right | bottom.left | bottom.right) & OpaqueAlpha))
                return below;

            // Bits 8 to 15 are the upper half of the fraction: an x of 0x18000 is texel 1 with a
            // weight of 128, halfway to texel 2. Point filtering masks the weight to 0, which
            // leaves the left or top texel alone.
            const Words across = Spread((stepsX + Pixel(x)) >> 8 & fractionMask);
            const Words down = Spread(((Level ? Pixels{} : stepsY) + Pixel(y)) >> 8 & fractionMask);
            Channels color = Mix(Mix(Split(top.left), Split(top.right), across),
                                 Mix(Split(bottom.left), Split(bottom.right), across), down);
            if (tint != White)
                color = {color.redBlue * tintWeights.redBlue >> 8, color.alphaGreen * tintWeights.alphaGreen >> 8};
            return blend == Blend::Opaque ? Join(color) : Over(color, below);
        });
}

} // namespace

void Fill(Pixel* target, int count, Pixel color, Blend blend) {
    const Channels channels = Split(Pixels{} + color);
    if (blend == Blend::Opaque)
        ForEachGroup(target, count, [&](Pixels, int, int) { return Join(channels); });
    else
        ForEachGroup(target, count, [&](Pixels below, int, int) { return Over(channels, below); });
}

void Copy(Pixel* target, int count, const Walk& walk, Pixel tint, Blend blend) {
    // Without a vertical step the row is worked out once, not for each pixel.
    if (walk.stepY == 0)
        CopyAlong<true>(target, count, walk, tint, blend);
    else
        CopyAlong<false>(target, count, walk, tint, blend);
}

} // namespace Vantor::PixelSpans
