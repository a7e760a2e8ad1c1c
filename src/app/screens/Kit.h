#pragma once

#include "core/Namespaces.h"
#include "engine/widgets/Anchor.h"
#include "engine/widgets/ButtonWidget.h"
#include "engine/widgets/LabelWidget.h"
#include "engine/widgets/ProgressBarWidget.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/SpriteWidget.h"
#include "engine/widgets/TextInput.h"
#include "ui/layout/UIToggleImages.h"
#include "ui/layout/VantorRecyclerView.h"

/// The styled parts that every screen is laid out from. Each adds a child to `parent` with its centre on `at`, in
/// units of the 768-high screen, y up; what is added later lies on top. Use them inside a `Stage::Build` or a
/// template. Sprites are listed in docs/pictures.md, and a name without a group is an icon.
namespace MTR::Kit {

namespace Colors {
constexpr Color Navy = Color::Hex(0x24508f);
constexpr Color Slate = Color::Hex(0x6c7f9c);
constexpr Color Ink = Color::Hex(0x16305c);
constexpr Color Amber = Color::Hex(0xffd84a);
constexpr Color Dim = Color::Hex(0x0a1a36, 0.55f);
} // namespace Colors

namespace Text {

constexpr TextStyle Outlined(float size, Color outline = Colors::Ink) {
    return {.size = size,
            .bold = true,
            .outline = size / 13,
            .outlineColor = outline,
            .shadow = size / 15,
            .shadowColor = outline};
}

// On paper, cards and rows.
constexpr TextStyle Heading{.size = 24, .color = Colors::Navy, .bold = true};
constexpr TextStyle Strong = Heading.Sized(19);
constexpr TextStyle Body{.size = 22, .color = Colors::Navy};
constexpr TextStyle Note{.size = 16, .color = Colors::Slate};
// On pills, bars, trays and the island.
constexpr TextStyle Figure = Outlined(20);
constexpr TextStyle Title = Outlined(28, Color::Hex(0x9a4500));

} // namespace Text

/// Green confirms, red refuses or destroys, orange costs gold, blue is everything else.
enum class Hue { Green, Blue, Orange, Red, Grey };

constexpr Vector2 ButtonSize{200, 60};

/// A new root object for screens, scaled to the window.
SceneObject& Root(const std::string& name);
/// An object that fills the screen and is drawn at that depth.
PanelWidget& Layer(SceneObject& parent, const std::string& name, int depth);
/// An object that keeps its children side by side and centred, whatever their widths.
SceneObject& Row(SceneObject& parent, const std::string& name, Vector2 at, float gap);

SpriteWidget& Picture(SceneObject& parent, const std::string& name, const std::string& sprite, Vector2 at,
                      Vector2 size);
/// An inset area behind a list or a picture.
SpriteWidget& Well(SceneObject& parent, Vector2 at, Vector2 size);
/// Slowly turning rays, to go behind a reward.
SpriteWidget& Rays(SceneObject& parent, Vector2 at, float diameter);

/// For a text that the view sets.
LabelWidget& Label(SceneObject& parent, const std::string& name, const TextStyle& style, Vector2 at, Vector2 size);
/// The same, only as wide as its text, up to `size`: for a `Row`.
LabelWidget& SnugLabel(SceneObject& parent, const std::string& name, const TextStyle& style, Vector2 size);
/// A fixed text, which follows the language.
LabelWidget& Caption(SceneObject& parent, const std::string& key, const TextStyle& style, Vector2 at, Vector2 size);

/// Makes any widget a button.
ButtonWidget& MakeButton(Widget& widget, Action<> onClick);
/// With the text of `key`, which may be empty, and an icon before it if one is named.
ButtonWidget& Button(SceneObject& parent, const std::string& name, Hue hue, const std::string& key, Vector2 at,
                     Action<> onClick, Vector2 size = ButtonSize, const std::string& icon = {});
ButtonWidget& RoundButton(SceneObject& parent, const std::string& name, Hue hue, const std::string& icon, Vector2 at,
                          float diameter, Action<> onClick);
/// An empty card to put things on.
ButtonWidget& Card(SceneObject& parent, const std::string& name, Vector2 at, Vector2 size, Action<> onClick);
/// A card with an icon, its child "Icon", above the text of `key`.
ButtonWidget& ChoiceCard(SceneObject& parent, const std::string& name, const std::string& icon, const std::string& key,
                         Vector2 at, Vector2 size, Action<> onClick);
/// The first label, and the picture named "Icon", of something made here.
LabelWidget& LabelOf(const Component& part);
SpriteWidget& IconOf(const Component& part);

/// `fill` is "green", "blue", "yellow", "red" or "purple". The bar looks best 26 high.
ProgressBarWidget& ProgressBar(SceneObject& parent, const std::string& name, const std::string& fill, Vector2 at,
                               Vector2 size);

/// Cash, or gold when toggled.
UIToggleImages& CurrencyIcon(SceneObject& parent, float side);

struct PillParts {
    SpriteWidget& icon;
    LabelWidget& text;
    ProgressBarWidget& bar;
};

/// A figure on a dark pill, with its icon over the left end. With a `fill`, as of `ProgressBar`, it is a bar too.
PillParts Pill(SceneObject& parent, const std::string& name, const std::string& icon, const std::string& fill,
               Vector2 at, float width);

struct PriceParts {
    UIToggleImages& icon;
    LabelWidget& amount;
};

/// A currency's icon and an amount, centred together. A disabled icon or an empty amount takes no room.
PriceParts Price(SceneObject& parent, const std::string& name, const TextStyle& style, Vector2 at, float width);

/// A clipped scroll view with a bar beside or below it, inside `size`. Put the items under its `content`.
ScrollView& List(SceneObject& parent, const std::string& name, ScrollView::Movement movement, Vector2 at, Vector2 size);
/// The same, filled from a template as it scrolls.
VantorRecyclerView& RecyclingList(SceneObject& parent, const std::string& name, ScrollView::Movement movement,
                                  Vector2 at, Vector2 size, Template item, int spacing);

TextInput& TextField(SceneObject& parent, const std::string& name, const std::string& hintKey, Vector2 at,
                     Vector2 size);

/// A layer, at first inactive, that fades in over everything and takes every press while the player has to wait.
SceneObject& BusyOverlay(SceneObject& parent);
/// A layer, at first inactive, that covers everything with a text for the player: that something cannot go on.
SceneObject& Notice(SceneObject& parent, const std::string& name, const std::string& key);

struct BannerParts {
    SceneObject& layer;
    LabelWidget& text;
};

/// A layer at `depth`, at first inactive, with a band of text across the top of the screen for the player to read in
/// passing: it takes no press. `belowTheTop` is the band's upper edge's distance from the screen's, by default below
/// the HUD's top row.
BannerParts Banner(SceneObject& parent, const std::string& name, int depth, float belowTheTop = 150);

} // namespace MTR::Kit
