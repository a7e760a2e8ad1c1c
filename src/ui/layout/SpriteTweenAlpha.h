/*
 * Turns the progress of a tween into the alpha of a sprite, leaving its other colour channels
 * alone.
 */
#pragma once

#include "core/Namespaces.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/widgets/Tween.h"

namespace MTR {

/// Fades a sprite of the world.
class SpriteTweenAlpha : public Tween {
public:
    Ref<SpriteRenderer> sprite;
    float from = 1;
    float to = 0;
    bool destroyOnFinish = false;

private:
    void OnUpdate(float amount, bool isFinished) override {
        sprite->color.a = Lerp(from, to, amount);
        // The final alpha is written before the object goes.
        if (isFinished && destroyOnFinish)
            Object().Destroy();
    }
};

} // namespace MTR
