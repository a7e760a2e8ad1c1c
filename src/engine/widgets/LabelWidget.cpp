/*
 * Keeps a label's text block, measurements and rendered image in step with its public fields.
 * Refresh copies the fields into the block and drops the metrics if one changed; Metrics measures
 * again when next asked, and TextRect and a hugging Size rely on it. The text comes from SetText
 * or from a key, which FollowKey looks up only when the text is needed and the language differs
 * from the last lookup.
 */
#include "engine/widgets/LabelWidget.h"

#include "engine/base/Format.h"
#include "engine/render/Texture.h"
#include "engine/text/Localization.h"
#include "engine/text/TextCache.h"
#include "engine/widgets/Painter.h"

namespace Vantor {
namespace {

// Works on a copy, so the label keeps its own colours. The weighted sum is complete before any
// channel is written: pure red becomes 0.3 in all three, and alpha stays.
TextBlock WithoutColors(TextBlock block) {
    for (Color* color : {&block.style.color, &block.style.outlineColor, &block.style.shadowColor})
        color->r = color->g = color->b = 0.3f * color->r + 0.59f * color->g + 0.11f * color->b;
    return block;
}

/// Moves the transform by less than a pixel, so that `point` falls on a pixel's corner.
Affine SnappedToPixels(Affine transform, const Affine& view, Vector2 point) {
    // The rounding happens in pixels and the difference is carried back through the view: a point
    // at 10.3 moves by -0.3, and no axis moves by more than half a pixel.
    const Vector3 pixel = view.Point(transform.Point(point));
    const Vector3 snapped{std::round(pixel.x), std::round(pixel.y), pixel.z};
    transform.origin += view.InversePoint(snapped) - view.InversePoint(pixel);
    return transform;
}

} // namespace

LabelWidget::LabelWidget(const TextStyle& style, Vector2 size, Pivot pivot) : Widget(size, pivot), style(style) {}

void LabelWidget::OnDeactivate() {
    rendered.reset();
}

const std::string& LabelWidget::Text() const {
    FollowKey();
    return block.text;
}

void LabelWidget::SetText(std::string text) {
    key.clear();
    keyArguments.clear();
    // Equal text with bold spans still goes on, since the spans have to be cleared.
    if (text == block.text && block.bold.empty())
        return;
    block.text = std::move(text);
    block.bold.clear();
    metrics.reset();
}

void LabelWidget::SetMarkup(std::string_view markup) {
    Markup::Parsed parsed = Markup::Parse(markup);
    // SetText has to come first, because it clears the bold spans as well as the key.
    SetText(std::move(parsed.plain));
    block.bold = std::move(parsed.bold);
    metrics.reset();
}

void LabelWidget::SetKey(std::string newKey, std::vector<std::string> arguments) {
    // This drops the old key and arguments, so the new ones are stored after it. Clearing
    // `keyLanguage` then forces a lookup even if the language is unchanged.
    SetText({});
    key = std::move(newKey);
    keyArguments = std::move(arguments);
    keyLanguage.clear();
}

void LabelWidget::FollowKey() const {
    const std::string& wanted = language.empty() ? Localization::CurrentLanguage() : language;
    if (key.empty() || keyLanguage == wanted)
        return;
    keyLanguage = wanted;
    block.text = Localization::GetIn(wanted, key);
    if (!keyArguments.empty()) {
        const std::vector<FormatArgument> filling(keyArguments.begin(), keyArguments.end());
        block.text = FormatList(nullptr, block.text, filling);
    }
    metrics.reset();
}

void LabelWidget::Refresh() const {
    FollowKey();
    const auto update = [this](auto& field, const auto& value) {
        if (field != value) {
            field = value;
            metrics.reset();
        }
    };
    update(block.style, style);
    update(block.box, box);
    update(block.wraps, wraps);
    update(block.shrinks, shrinks);
    update(block.language, language.empty() ? Localization::CurrentLanguage() : language);
}

const TextMetrics& LabelWidget::Metrics() const {
    Refresh();
    if (!metrics)
        metrics = Typesetter::Measure(block);
    return *metrics;
}

Vector2 LabelWidget::Size() const {
    if (hug == Hug::None)
        return box;
    const Vector2 text = Metrics().size;
    // The height follows the text for either kind of hugging; the width does so only for Both.
    return {hug == Hug::Both ? text.x : box.x, text.y};
}

Rect LabelWidget::TextRect() const {
    const Vector2 size = Metrics().size;
    const Rect area = LocalRect();
    return {area.x + (area.width - size.x) * Typesetter::AlignmentShare(block), area.Center().y - size.y / 2, size.x,
            size.y};
}

void LabelWidget::Paint(const Painter& painter) {
    if (Text().empty())
        return;
    // Getting the rectangle also refreshes the block, so the comparison and cache requests below
    // see the current style and box.
    const Rect text = TextRect();
    const float scale = painter.pixelsPerUnit;
    // Greyscale skips the comparison, which is against the coloured block, and asks the cache at
    // every paint.
    if (painter.greyscale)
        rendered = TextCache::Current().Get(WithoutColors(block), scale);
    else if (!rendered || rendered->pixelsPerUnit != scale || rendered->block != block)
        rendered = TextCache::Current().Get(block, scale);

    const Rect source = rendered->texture->Area().ToRect();
    // The corner is in image pixels, counted downwards, while units count upwards. At scale 2, a
    // corner of (6, 4) starts the image 3 units left of the text and 2 above it.
    const Vector2 topLeft{text.x - rendered->corner.x / scale, text.Max().y + rendered->corner.y / scale};
    const Rect area{topLeft.x, topLeft.y - source.height / scale, source.width / scale, source.height / scale};
    painter.list.Add(rendered->texture, source, area, SnappedToPixels(painter.transform, painter.list.View(), topLeft),
                     painter.tint);
}

} // namespace Vantor
