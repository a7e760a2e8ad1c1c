/*
 * Attaches a tappable balloon to its target, pops it in and counts down the mission's time frame
 * by frame. A tap or the end of the countdown leads to Hide, which destroys the object after the
 * closing clip.
 */
#include "life/plings/Icon.h"

#include "engine/scene/Time.h"
#include "life/balloons/MTRSpeechBalloon.h"
#include "life/balloons/VehicleWithMission.h"
#include "world/input/Clickable.h"

#include <utility>

namespace MTR {
namespace {

constexpr Vector3 InFrontOfTarget{0, 0, -10};

} // namespace

void Icon::OnCreate() {
    animation = Object().GetComponentInChildren<Animation>();
    // A pointer to a virtual method reaches the override, so subclasses need no handler of their
    // own.
    ClickHandler->OnClickEvent.Add(this, &Icon::OnIconClicked);
}

void Icon::Show(Sprite sprite, SceneObject& followTarget, float, std::shared_ptr<VehicleWithMission> mission) {
    Object().SetParent(&followTarget);
    Object().SetLocalPosition(InFrontOfTarget);
    SpriteRenderer->SetSprite(std::move(sprite));
    vehicleWithMission = std::move(mission);
    Play(BalloonPopIn);
    // Reads the member because `mission` has been moved from. It must not be null.
    StartRoutine(showRoutine(vehicleWithMission->EndTime - vehicleWithMission->StartTime));
}

void Icon::OnIconClicked(SceneObject&) {
    // The object lives on while it pops out, and a second tap must not reach the mission.
    ClickHandler->OnClickEvent.Remove(this, &Icon::OnIconClicked);
    if (vehicleWithMission && vehicleWithMission->Mission)
        vehicleWithMission->Mission->OnIconClicked(vehicleWithMission);
    Hide();
}

void Icon::Hide() {
    // A tap and the end of the countdown can both arrive here; the object is to be destroyed once.
    if (std::exchange(hiding, true))
        return;
    Play(BalloonPopOut);
    Invoke({this, [this] { Object().Destroy(); }}, BalloonPopOut.Length());
}

Routine Icon::showRoutine(float duration) {
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += Time::Delta();
        WhileShowing(elapsed / duration);
        co_yield NextFrame;
    }
    Hide();
}

void Icon::Play(const AnimationClip& clip) {
    if (!animation)
        return;
    animation->clip = clip;
    animation->Play();
}

} // namespace MTR
