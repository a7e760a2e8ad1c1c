#pragma once

#include "core/Namespaces.h"
#include "engine/render/SpriteRenderer.h"

#include <vector>

namespace MTR {

/// Puffs that leave its object's position and stay behind in the world, where they rise, swell and fade.
class TrainSmoke : public Component {
public:
    Sprite puffSprite;
    float secondsBetweenPuffs = 0.22f;
    /// Of a puff, in seconds.
    float lifetime = 1.3f;
    /// In world units, and units a second.
    float startWidth = 14;
    float endWidth = 48;
    Vector2 drift{6, 44};
    /// Without it, the puffs already in the air still live out their time.
    bool emitting = true;

    void OnFrame() override;

private:
    struct Puff {
        Ref<SpriteRenderer> picture;
        Vector3 origin;
        float age = 0;
    };

    void Emit();
    void Show(const Puff& puff) const;

    /// Those past their lifetime are used again.
    std::vector<Puff> puffs;
    float untilNextPuff = 0;
};

} // namespace MTR
