/*
 * Decodes the island's field picture once, at construction, into one sample per texel, row by row,
 * so that At finds the texel below exactly one side further on.
 */
#include "world/decoration/GroundField.h"

#include "engine/base/Resources.h"
#include "engine/render/Image.h"

namespace KestrelEngine {

GroundField::GroundField() {
    const Json scale = Resources::RequireJson("island/island")["field"];
    margin = scale["margin"].AsFloat();
    texelsPerCell = scale["texelsPerCell"].AsFloat();
    // The sign survives the squaring: a channel of 0.75 gives 0.5 * 0.5, a quarter of the range,
    // and 0.25 gives minus a quarter.
    const float range = scale["range"].AsFloat();
    // Stored as signed square roots, so that eight bits are finest at the edges.
    const auto distance = [range](float channel) { return (2 * channel - 1) * std::abs(2 * channel - 1) * range; };

    const Image picture = Image::Load(Resources::RequirePath("island/field"));
    side = std::max(picture.width, picture.height);
    samples.reserve(picture.pixels.size());
    for (const Pixel pixel : picture.Cropped({0, 0, side, side}).pixels) {
        const Color texel = ToColor(pixel);
        samples.push_back({distance(texel.r), distance(texel.g), 2 * texel.b - 1});
    }
}

} // namespace KestrelEngine
