/*
 * Hands out rendered texts by block and scale, drawing one only if no kept text equals both. The
 * list is in order of last use, and texts leave from its back.
 */
#include "engine/text/TextCache.h"

#include "engine/base/Process.h"
#include "engine/render/Texture.h"

namespace Vantor {
namespace {

std::size_t PixelsOf(const RenderedText& text) {
    return std::size_t(text.texture->Width()) * text.texture->Height();
}

} // namespace

TextCache& TextCache::Current() {
    return Process::State<TextCache>();
}

std::shared_ptr<const RenderedText> TextCache::Get(const TextBlock& block, float pixelsPerUnit) {
    const auto known = std::ranges::find_if(
        texts, [&](const auto& text) { return text->pixelsPerUnit == pixelsPerUnit && text->block == block; });
    if (known != texts.end()) {
        texts.splice(texts.begin(), texts, known);
        return texts.front();
    }

    TextImage drawn = Typesetter::Render(block, pixelsPerUnit);
    auto text = std::make_shared<const RenderedText>(
        RenderedText{block, pixelsPerUnit, Texture::FromImage(std::move(drawn.image)), drawn.corner});
    texts.push_front(text);
    pixelCount += PixelsOf(*text);
    // A text larger than MostPixels is itself dropped at once, and `text` keeps it alive for the
    // caller.
    while (pixelCount > MostPixels || texts.size() > MostTexts) {
        // Read before the pop, which may free the text.
        pixelCount -= PixelsOf(*texts.back());
        texts.pop_back();
    }
    return text;
}

} // namespace Vantor
