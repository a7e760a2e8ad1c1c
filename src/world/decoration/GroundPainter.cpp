/*
 * Turns each pixel of a patch into a point of the grid, samples the field there and lets a Spot
 * lay sea, sand, bank, turf and border over one another. Coordinates, grain and edges are worked
 * out from the pixel's place in the whole picture, not in the patch, which is what lets patches
 * join. The plants come last, because they blend with the ground already painted.
 */
#include "world/decoration/GroundPainter.h"

#include "engine/base/Resources.h"

#include <array>

namespace KestrelEngine {
namespace {

/// From 0 to 255, and free to leave that range until it is stored.
struct Shade {
    constexpr Shade(float r, float g, float b) : r(r), g(g), b(b) {}
    // Red is not masked, so the number must be 0xRRGGBB with nothing above it.
    constexpr Shade(unsigned hex = 0) : r(float(hex >> 16)), g(float(hex >> 8 & 0xff)), b(float(hex & 0xff)) {}

    Shade operator*(float factor) const { return {r * factor, g * factor, b * factor}; }
    Shade operator+(float light) const { return {r + light, g + light, b + light}; }
    constexpr Shade Towards(Shade other, float t) const {
        return {r + (other.r - r) * t, g + (other.g - g) * t, b + (other.b - b) * t};
    }
    Pixel Opaque() const {
        // Cuts off the fraction, then clamps: 260.7 is stored as 255 and -3.2 as 0, so an
        // overshoot cannot spill into the next channel.
        const auto byte = [](float channel) { return Pixel(std::clamp(int(channel), 0, 255)); };
        return 0xff000000 | byte(r) << 16 | byte(g) << 8 | byte(b);
    }

    float r, g, b;
};

constexpr Shade Foam = 0xffffff;
constexpr Shade WetSand = 0xdcc58e, DrySand = 0xf8e6b4;
constexpr Shade Earth = 0xa9834f;
constexpr Shade DarkLawn = 0x78c344, LightLawn = 0x9dd755;
constexpr Shade DarkWilds = 0x569848, LightWilds = 0x8eb457;
constexpr Shade BorderLine = 0xfffbe6;

struct SeaStop {
    float depth;
    Shade shade;
};

// Depths must ascend from 0; the last one also sets the length of the table below.
constexpr std::array<SeaStop, 7> SeaStops{{{0, 0xc4f0da},
                                           {0.35f, 0x9cebdb},
                                           {1.2f, 0x62dcdc},
                                           {2.6f, 0x3cc8df},
                                           {5, 0x28aede},
                                           {9, 0x2093d6},
                                           {15, 0x1c82cb}}};

// All lengths below are in cells.
constexpr float SurfReach = 2.6f;
constexpr float BankHeight = 0.075f;
constexpr float BankReach = 0.5f;
constexpr float BorderHalfWidth = 0.03f;

constexpr float Saturated(float value) {
    return std::min(std::max(value, 0.f), 1.f);
}

/// Eases from 0 at `from` to 1 at `to`.
constexpr float Ease(float from, float to, float value) {
    // Falls instead of rising when `from` is the larger: Ease(9, 1, 5) has t = -4 * -1/8 = 0.5 and
    // returns 0.5. The two must differ, or this divides by zero.
    const float t = Saturated((value - from) * (1 / (to - from)));
    return t * t * (3 - 2 * t);
}

constexpr float SeaStepsPerCell = 64;

// Worked out at compile time: 15 * 64 = 960 shades. The last step stands for a depth of 14.98,
// short of the final stop, so from[1] stays inside the array. A step passes at most one stop, so
// stops must lie at least 1/64 of a cell apart.
constexpr auto SeaShades = [] {
    std::array<Shade, std::size_t(SeaStops.back().depth * SeaStepsPerCell)> shades;
    const SeaStop* from = SeaStops.data();
    for (std::size_t step = 0; step < shades.size(); ++step) {
        const float depth = float(step) / SeaStepsPerCell;
        if (depth >= from[1].depth)
            ++from;
        shades[step] = from->shade.Towards(from[1].shade, (depth - from->depth) / (from[1].depth - from->depth));
    }
    return shades;
}();

// A depth of 2 reads entry 128. Negative depths, on land, take the first shade, and those past the
// table take the last.
Shade SeaShade(float depth) {
    return SeaShades[std::clamp(int(depth * SeaStepsPerCell), 0, int(SeaShades.size()) - 1)];
}

/// One pixel of ground, built up in layers from the sea to the grass.
class Spot {
public:
    Spot(const GroundField& field, float u, float v, Pixel grain, float sharpness)
        : field(field), u(u), v(v), here(field.At(u, v)), grain(grain), sharpness(sharpness) {}

    Shade Paint(const BoughtLand& bought) const {
        const float dry = Inside(here.fromWater);
        // Water near turf must go on to the layers below, since the bank can still shade it.
        if (dry == 0 && here.intoGrass < -BankReach)
            return Sea();

        const float owned = bought.Depth(u, v);
        // The grain frays the turf's edge by up to 0.035 cells either way.
        const float turf = Inside(here.intoGrass + GrassGrain() * 0.035f);
        // Full turf hides what lies beneath, so sea, sand and bank are worked out only where some
        // of them shows. The black used otherwise is covered completely.
        Shade shade = turf < 1 ? UnderBank(Sea().Towards(Sand(), dry)) : Shade();
        if (turf > 0)
            shade = shade.Towards(Grass(Inside(owned)), turf);
        // The shadow begins 0.4 cells out and the line is narrower still, so nothing is lost
        // beyond 0.45.
        return std::abs(owned) < 0.45f ? WithBorder(shade, owned, dry) : shade;
    }

private:
    /// How much of the pixel lies on the positive side of an edge at that distance.
    float Inside(float distance) const { return Saturated(distance * sharpness + 0.5f); }
    // The share of the pixel inside a band around distance 0: what is past its near edge less what
    // is past its far edge. A half width of 0 gives exactly 0, which Surf uses to break its waves.
    float Line(float distance, float halfWidth) const {
        return Inside(distance + halfWidth) - Inside(distance - halfWidth);
    }

    // Maps a byte of the grain to -1 up to just under 1; 128 changes nothing.
    float Grain(int shift) const { return float(int(grain >> shift & 0xff)) / 128 - 1; }
    float GrassGrain() const { return Grain(16); }
    float SandGrain() const { return Grain(8); }
    float Ripples() const { return Grain(0); }

    Shade Sea() const {
        // Positive at sea. From 9 cells on, ripples swing the shade by up to 16 either way; within
        // 1 cell of the shore and at tone 0 it is 32.
        const float depth = -here.fromWater;
        // Calm and lively patches hide that the ripples repeat.
        const float liveliness = 16 + Ease(9, 1, depth) * (16 + 40 * here.tone);
        const Shade water = SeaShade(depth) + (Ripples() * liveliness + here.tone * 4);
        // The outer wave is centred at most 1.45 + 0.4 cells out, so stopping at SurfReach cuts
        // off no foam.
        return depth < SurfReach ? water.Towards(Foam, Surf(depth)) : water;
    }

    /// A rim of foam on every waterline, and two broken lines of waves off the beaches.
    float Surf(float depth) const {
        // The two distances differ by about the width of sand between water and turf. At 0.15
        // cells or less there is no beach, and just the thin rim remains.
        const float beach = Ease(0.15f, 0.6f, here.fromWater - here.intoGrass);
        const float tone = here.tone;
        const float rim = Inside(0.05f + beach * (0.1f + 0.025f * SandGrain() + 0.07f * tone) - depth);
        // Tone shifts the waves and thins them to nothing: this one is gone at -0.5 and below, the
        // far one at 0.2 and above.
        const float near = Line(depth - 0.62f - 0.25f * tone, 0.05f * Ease(-0.5f, 0.3f, tone));
        const float far = Line(depth - 1.45f + 0.4f * tone, 0.04f * Ease(0.2f, -0.2f, tone));
        return Saturated(rim * (0.6f + 0.35f * beach) + beach * (0.6f * near + 0.3f * far));
    }

    Shade Sand() const { return WetSand.Towards(DrySand, Ease(0.15f, 0.6f, here.fromWater)) + SandGrain() * 9; }

    /// The turf is a little higher than the sand: its edge shows where it faces the viewer.
    Shade UnderBank(Shade shade) const {
        if (here.intoGrass < -BankReach)
            return shade;
        // Equal steps back in u and v lead straight up the picture. If turf is found there, this
        // pixel is the face of the bank and shows earth; less than 0.16 cells short of turf it is
        // darkened by up to 11%.
        const float above = field.At(u - BankHeight, v - BankHeight).intoGrass;
        return (shade * (1 - 0.11f * Ease(-0.16f, 0, above))).Towards(Earth, Inside(above));
    }

    Shade Grass(float mown) const {
        // Tone and grain can push the blend outside 0 to 1, which goes beyond the two greens;
        // Opaque clamps the result.
        const float light = 0.5f + 0.6f * here.tone;
        const Shade lawn = DarkLawn.Towards(LightLawn, light + 0.18f * GrassGrain());
        const Shade wilds = DarkWilds.Towards(LightWilds, light + 0.3f * GrassGrain());
        return wilds.Towards(lawn, mown) * (1 + 0.1f * Ease(0.2f, 0, here.intoGrass));
    }

    /// A dashed line around the bought land, with a soft shadow outside it.
    Shade WithBorder(Shade shade, float owned, float dry) const {
        // Distance from the middle of the nearest dash, which repeats every half cell along either
        // axis: 0.34 cells of dash, then a gap of 0.16.
        const float fromDash = std::abs((u + v) * 2 - std::floor((u + v) * 2) - 0.5f) / 2;
        // Shifted outwards by its half width, so the line covers `owned` from -0.06 to 0.
        // Multiplying by `dry` below keeps line and shadow off the water.
        const float line = Line(owned + BorderHalfWidth, BorderHalfWidth) * Line(fromDash, 0.17f);
        const float shadow = 0.13f * Ease(-0.4f, 0, owned) * Inside(-owned);
        return (shade * (1 - shadow * dry)).Towards(BorderLine, 0.9f * line * dry);
    }

    // A reference, so a Spot must not outlive the field; Paint makes one per pixel and drops it at
    // once.
    const GroundField& field;
    float u, v;
    GroundField::Sample here;
    Pixel grain;
    float sharpness;
};

} // namespace

GroundPainter::GroundPainter() : grain{Image::Load(Resources::RequirePath("island/grain"))} {
    // One picture for each level, so that a patch's level, from 0 to 4, is the index.
    while (grain.size() < GroundPatch::Levels)
        grain.push_back(grain.back().Halved());
}

[[gnu::flatten]] Image GroundPainter::Paint(const GroundPatch& patch, const BoughtLand& bought) const {
    const Vector2 cellPixels = GroundPatch::CellSize * GroundPatch::PixelsPerUnit(patch.level);
    // Edges fade over 1 / sharpness cells. At level 0 a cell is 50 * 1.28 = 64 pixels high, so
    // sharpness is about 49 and the fade about 0.02 cells.
    const float sharpness = cellPixels.y / 1.3f;
    const Image& detail = grain[patch.level];

    Image image(patch.pixels.width, patch.pixels.height);
    for (int row = 0; row < image.height; ++row) {
        const int y = patch.pixels.y + row;
        // PositionOf turned round: `down` is (u + v) / 2 and `across` is (u - v) / 2, so their sum
        // is u and their difference v. The added half samples the pixel's centre.
        const float down = (float(y) + 0.5f) / cellPixels.y;
        for (int column = 0; column < image.width; ++column) {
            const int x = patch.pixels.x + column;
            const float across = (float(x) + 0.5f) / cellPixels.x;
            // The masks also wrap negative coordinates, left of or above the grid's top corner: in
            // a picture 256 wide, -1 reads column 255.
            const Pixel speck = detail.At(x & (detail.width - 1), y & (detail.height - 1));
            image.At(column, row) = Spot(field, down + across, down - across, speck, sharpness).Paint(bought).Opaque();
        }
    }
    plants.Paint(image, patch, bought);
    return image;
}

} // namespace KestrelEngine
