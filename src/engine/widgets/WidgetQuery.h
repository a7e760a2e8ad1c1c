#pragma once

#include "engine/widgets/LabelWidget.h"

/// What the player can see and reach, for whoever plays without eyes. Points are the window's pixels.
namespace Vantor::WidgetQuery {

struct TapTarget {
    SceneObject* object = nullptr;
    Vector2 point;
};

/// The frontmost widget that would stop a press there.
Widget* WidgetAt(Vector2 pixel);

/// Every button, slider and text input that a press would reach now, back to front.
std::vector<TapTarget> TapTargets();
/// Where a press reaches the object's handler. None, with the reason, when it is hidden, disabled or covered.
std::optional<Vector2> TapPoint(const SceneObject& object, std::string& whyNot);

/// The labels with text that are drawn now, back to front. Those under a popup count too.
std::vector<LabelWidget*> VisibleLabels();

} // namespace Vantor::WidgetQuery
