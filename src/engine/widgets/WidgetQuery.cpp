/*
 * Answers what can be tapped and read by flattening widget trees and trying real hit tests.
 * `Reach` does the work for both tap queries: it picks points in the visible part of a widget,
 * turns them into pixels and asks `WidgetAt` whether that widget is in front. The reason strings
 * mean something only when no point is returned.
 */
#include "engine/widgets/WidgetQuery.h"

#include "engine/widgets/PointerHandler.h"
#include "engine/widgets/WidgetRoot.h"
#include "engine/widgets/WidgetTree.h"

namespace Vantor::WidgetQuery {
namespace {

/// Shares of a widget's rectangle to try, its middle first: a popup's backdrop is free only near the edges.
constexpr float Probes[] = {0.5f, 0.25f, 0.75f, 0.01f, 0.99f};

std::optional<Vector2> Reach(const WidgetRoot& root, const PlacedWidget& placed, std::string& whyNot) {
    const auto* handler = placed.widget->Object().GetComponent<PointerHandler>();
    const Rect area = placed.VisibleRect().value_or(Rect{}).Intersection(root.WorldRect());
    if (!handler)
        whyNot = "it takes no taps";
    else if (!handler->TakesPointer() || !placed.interactive)
        whyNot = "it is disabled";
    else if (area.width <= 0 || area.height <= 0)
        whyNot = "it is out of view";
    else
        for (float y : Probes)
            for (float x : Probes) {
                // With the area's x at 100 and its width 200, the columns tried are 200, 150, 250,
                // 102 and 298.
                const Vector2 point{area.x + area.width * x, area.y + area.height * y};
                const Vector2 pixel = root.ToScreen().Point(point).XY();
                const Widget* front = WidgetAt(pixel);
                if (front == placed.widget)
                    return pixel;
                // Each covered probe overwrites the reason, so the last one found is reported.
                if (front)
                    whyNot = "it is covered by " + front->Object().Path();
            }
    return std::nullopt;
}

} // namespace

Widget* WidgetAt(Vector2 pixel) {
    const auto hit = WidgetTree::HitTest(pixel);
    return hit ? hit->widget : nullptr;
}

std::vector<TapTarget> TapTargets() {
    std::vector<TapTarget> targets;
    std::string ignored;
    for (const WidgetRoot* root : WidgetRoot::All())
        for (const PlacedWidget& placed : WidgetTree::Flatten(*root))
            if (const auto point = Reach(*root, placed, ignored))
                targets.push_back({&placed.widget->Object(), *point});
    return targets;
}

std::optional<Vector2> TapPoint(const SceneObject& object, std::string& whyNot) {
    // Stays as the reason if the object is inactive, has no root above it, or its widget is absent
    // or disabled, as `Flatten` then leaves it out.
    whyNot = "it is not shown";
    if (const auto* root = object.IsActiveInHierarchy() ? object.GetComponentInParent<WidgetRoot>() : nullptr)
        for (const PlacedWidget& placed : WidgetTree::Flatten(*root))
            if (&placed.widget->Object() == &object)
                return Reach(*root, placed, whyNot);
    return std::nullopt;
}

// The label's own alpha is multiplied in because `tint` holds only what is inherited. Visibility
// is checked against panel clips, not the window's edges.
std::vector<LabelWidget*> VisibleLabels() {
    std::vector<LabelWidget*> labels;
    for (const WidgetRoot* root : WidgetRoot::All())
        for (const PlacedWidget& placed : WidgetTree::Flatten(*root))
            if (auto* label = dynamic_cast<LabelWidget*>(placed.widget))
                if (!label->Text().empty() && placed.tint.a * label->Alpha() > 0 && placed.VisibleRect())
                    labels.push_back(label);
    return labels;
}

} // namespace Vantor::WidgetQuery
