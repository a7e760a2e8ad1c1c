#pragma once

#include "engine/text/Typesetter.h"
#include "engine/widgets/Widget.h"

#include <vector>

namespace Vantor {

struct RenderedText;

/// Text in a box, centred vertically. It wraps and then shrinks to fit. Nothing is measured until it is drawn or
/// asked.
class LabelWidget : public Widget {
public:
    /// Which sides of the widget close in on its text. The size that was set stays the limit.
    enum class Hug { None, Height, Both };

    explicit LabelWidget(const TextStyle& style = {}, Vector2 size = {}, Pivot pivot = Pivot::Center);

    void OnDeactivate() override;

    /// What is shown, without markup.
    const std::string& Text() const;
    /// Shown literally. Like `SetMarkup`, it drops the key.
    void SetText(std::string text);
    void SetMarkup(std::string_view markup);

    /// From now on it shows this key's text in whatever language is current, with "{0}", "{1}"... of that text filled
    /// from `arguments`, which are shown as they stand.
    void SetKey(std::string newKey, std::vector<std::string> arguments = {});
    const std::string& Key() const { return key; }

    Vector2 Size() const override;
    const TextMetrics& Metrics() const;
    bool Overflows() const { return Metrics().overflows; }
    bool LacksGlyph() const { return Metrics().lacksGlyph; }
    /// The share of its style's size that the text is drawn at: below 1 once it has shrunk to fit.
    float Scale() const { return Metrics().fontSize / style.size; }
    /// How many lines its box holds at its style's size; a box that holds one was made for a single line.
    int LinesAtFullSize() const { return Typesetter::LinesThatFit(box.y, style.size); }
    /// The rectangle that the text itself takes, in its object's space.
    Rect TextRect() const;

    void Paint(const Painter& painter) override;

    TextStyle style;
    Hug hug = Hug::None;
    bool wraps = true;
    bool shrinks = true;
    /// Set for a text that is always in one language, so that it keeps that language's fonts and direction.
    std::string language;

private:
    void FollowKey() const;
    /// Brings `block` up to date, and forgets the metrics of the old one.
    void Refresh() const;

    std::string key;
    std::vector<std::string> keyArguments;
    mutable std::string keyLanguage;
    mutable TextBlock block;
    mutable std::optional<TextMetrics> metrics;
    std::shared_ptr<const RenderedText> rendered;
};

} // namespace Vantor
