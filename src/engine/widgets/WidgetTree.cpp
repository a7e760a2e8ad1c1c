/*
 * Turns a hierarchy of objects into a flat list of widgets, back to front, for drawing and
 * hit-testing alike. `Collect` walks down with its own copy of the inherited state, so a panel or
 * button affects its subtree but not its siblings. `Flatten` then sorts by depth, and `HitTest`
 * reads the lists from the end to meet the frontmost widget first.
 */
#include "engine/widgets/WidgetTree.h"

#include "engine/widgets/ButtonWidget.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/WidgetRoot.h"

#include <algorithm>

namespace Vantor {
namespace {

void EnterPanel(const PanelWidget& panel, bool outermost, PlacedWidget& state) {
    // Nested panels keep the outermost one's depth, so its whole subtree sorts as one block.
    if (outermost)
        state.depth = panel.depth;
    state.tint.a *= panel.Alpha();
    state.interactive &= panel.interactive;
    if (panel.clips)
        state.clip = state.clip ? state.clip->Intersection(panel.WorldRect()) : panel.WorldRect();
}

void EnterButton(const ButtonWidget& button, const Widget& area, PlacedWidget& state) {
    const ButtonWidget::Look look = button.CurrentLook();
    const Vector2 centre = area.WorldRect().Center();
    // Scales about the widget's centre: at scale 0.9 a centre at x = 100 maps to 90 + 10, so it
    // stays put.
    state.look = state.look * Affine{{look.scale, 0}, {0, look.scale}, centre * (1 - look.scale)};
    state.tint = state.tint * Color{look.brightness, look.brightness, look.brightness};
    state.greyscale |= look.greyscale;
    state.spriteSuffix = look.spriteSuffix;
}

void Collect(const SceneObject& object, PlacedWidget state, bool inPanel, std::vector<PlacedWidget>& placed) {
    if (Widget* widget = object.GetComponent<Widget>()) {
        if (const auto* panel = dynamic_cast<PanelWidget*>(widget)) {
            EnterPanel(*panel, !inPanel, state);
            inPanel = true;
        }
        if (const auto* button = object.GetComponent<ButtonWidget>(); button && state.interactive)
            EnterButton(*button, *widget, state);
        state.widget = widget;
        if (widget->IsEnabled())
            placed.push_back(state);
        // The suffix is for the button's own widget; its children keep the rest of the look.
        state.spriteSuffix = {};
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
        if (object.Child(i).IsActive())
            Collect(object.Child(i), state, inPanel, placed);
}

} // namespace

std::optional<Rect> PlacedWidget::VisibleRect() const {
    // `look` is not applied, so a button that grows or shrinks keeps the same press area.
    const Rect rect = clip ? clip->Intersection(widget->WorldRect()) : widget->WorldRect();
    return rect.width > 0 && rect.height > 0 ? std::optional(rect) : std::nullopt;
}

bool PlacedWidget::StopsPresses() const {
    const SceneObject& object = widget->Object();
    // Only the handler's presence counts, not `TakesPointer`, so one that takes no pointer now
    // still stops the press.
    return widget->blocksPresses || object.GetComponent<PointerHandler>() || object.GetComponent<ScrollView>();
}

std::vector<PlacedWidget> WidgetTree::Flatten(const WidgetRoot& root) {
    std::vector<PlacedWidget> placed;
    Flatten(root, placed);
    return placed;
}

void WidgetTree::Flatten(const WidgetRoot& root, std::vector<PlacedWidget>& placed) {
    placed.clear();
    Collect(root.Object(), {}, false, placed);
    // Stable, so equal depths keep the hierarchy order, with children in front of their parents.
    std::ranges::stable_sort(placed, {}, &PlacedWidget::depth);
}

std::optional<PlacedWidget> WidgetTree::HitTest(Vector2 pixel) {
    const std::vector<WidgetRoot*> roots = WidgetRoot::All();
    for (auto root = roots.rbegin(); root != roots.rend(); ++root) {
        if ((*root)->space != WidgetRoot::Space::Screen)
            continue;
        const Vector2 point = (*root)->FromScreen(pixel);
        const std::vector<PlacedWidget> widgets = Flatten(**root);
        for (auto placed = widgets.rbegin(); placed != widgets.rend(); ++placed)
            if (placed->StopsPresses())
                if (const auto rect = placed->VisibleRect(); rect && rect->Contains(point))
                    return *placed;
    }
    return std::nullopt;
}

} // namespace Vantor
