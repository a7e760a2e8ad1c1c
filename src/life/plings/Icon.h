#pragma once

#include "core/Namespaces.h"
#include "engine/render/Animation.h"
#include "engine/render/SpriteRenderer.h"

namespace KestrelEngine {
class Clickable;
}

namespace MTR {

struct VehicleWithMission;

/// A balloon that can be tapped. As it is, it follows a vehicle for the time of a mission; subclasses that hang over a
/// building override the tap and are never shown or hidden.
class Icon : public Component {
public:
    Ref<Vantor::SpriteRenderer> SpriteRenderer;
    Ref<Clickable> ClickHandler;
    /// Played by the `Animation` of a child, when there is one.
    AnimationClip BalloonPopIn;
    AnimationClip BalloonPopOut;

    void OnCreate() override;

    /// Stays for the mission's own time, whatever the duration.
    virtual void Show(Sprite sprite, SceneObject& followTarget, float duration,
                      std::shared_ptr<VehicleWithMission> mission);
    virtual void OnIconClicked(SceneObject& target);
    /// Pops out and goes. A second call changes nothing.
    virtual void Hide();

protected:
    virtual Routine showRoutine(float duration);
    virtual void WhileShowing(float /*progress*/) {}

private:
    void Play(const AnimationClip& clip);

    Ref<Animation> animation;
    std::shared_ptr<VehicleWithMission> vehicleWithMission;
    bool hiding = false;
};

} // namespace MTR
