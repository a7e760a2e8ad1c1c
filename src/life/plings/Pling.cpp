/*
 * Shows a sprite and a text that fade while they move upwards, then destroys its own object. Fade
 * and movement get the same duration, so they end together.
 */
#include "life/plings/Pling.h"

#include "engine/scene/Time.h"
#include "engine/widgets/LabelWidget.h"
#include "engine/widgets/SpriteWidget.h"
#include "engine/widgets/Tween.h"

namespace MTR {
namespace {

constexpr Vector3 Rise{0, 100};

} // namespace

void Pling::Show(const std::string& spriteName, const std::string& value, Vector3 position, float time) {
    Sprite->SetSpriteName(spriteName);
    // Sizes the widget to its sprite, so the name has to be set first.
    Sprite->MakePixelPerfect();
    Value->SetText(value);
    for (AlphaTween* fade : Object().GetComponentsInChildren<AlphaTween>()) {
        fade->duration = time;
        fade->PlayForward();
    }
    StartRoutine(doShow(position, time));
}

void Pling::Hide() {
    Object().Destroy();
}

Routine Pling::doShow(Vector3 position, float time) {
    for (float elapsed = 0; elapsed < time;) {
        elapsed += Time::Delta();
        // Rises evenly: after 1.5 of 3 seconds it is 50 units up.
        Object().SetPosition(Lerp(position, position + Rise, elapsed / time));
        co_yield NextFrame;
    }
    Hide();
}

} // namespace MTR
