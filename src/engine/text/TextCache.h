#pragma once

#include "engine/text/Typesetter.h"

#include <list>
#include <memory>

namespace Vantor {

class Texture;

struct RenderedText {
    TextBlock block;
    float pixelsPerUnit = 1;
    std::shared_ptr<Texture> texture;
    /// As in `TextImage`.
    Vector2 corner;
};

/// Keeps the texts that were drawn last, so that a reopened popup or a repeated number is not drawn again.
class TextCache {
public:
    static constexpr std::size_t MostPixels = 1'000'000;
    static constexpr std::size_t MostTexts = 256;

    static TextCache& Current();

    /// The result stays usable after the cache has dropped it.
    std::shared_ptr<const RenderedText> Get(const TextBlock& block, float pixelsPerUnit);
    std::size_t PixelCount() const { return pixelCount; }

private:
    std::list<std::shared_ptr<const RenderedText>> texts; // the latest first
    std::size_t pixelCount = 0;
};

} // namespace Vantor
