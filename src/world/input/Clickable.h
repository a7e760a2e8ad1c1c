#pragma once

#include "core/Namespaces.h"
#include "engine/base/Event.h"
#include "engine/scene/SceneObject.h"

namespace KestrelEngine {

/// Receives the taps on its object's collider.
class Clickable : public Component {
public:
    /// With the tapped object.
    using ClickAction = Action<SceneObject&>;

    /// Added when missing.
    static Clickable& Instance(SceneObject& object) { return object.GetOrAddComponent<Clickable>(); }
    static Clickable& Instance(const Component& component) { return Instance(component.Object()); }
    static Clickable* InstanceIfAvailable(const SceneObject& object) { return object.GetComponent<Clickable>(); }
    static Clickable* InstanceIfAvailable(const Component& component) {
        return InstanceIfAvailable(component.Object());
    }

    /// Switches all taps on or off.
    static void SetClickable(bool clickable);

    void OnClick(SceneObject& target) const;

    Event<SceneObject&> OnClickEvent;
};

} // namespace KestrelEngine
