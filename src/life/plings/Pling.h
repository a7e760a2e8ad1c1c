#pragma once

#include "core/Namespaces.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Component.h"

namespace Vantor {
class LabelWidget;
class SpriteWidget;
} // namespace Vantor

namespace MTR {

/// A reward that rises from where it was earned, fades and goes.
class Pling : public Component {
public:
    Ref<SpriteWidget> Sprite;
    Ref<LabelWidget> Value;
    AudioClip PlingSound;

    void Show(const std::string& spriteName, const std::string& value, Vector3 position, float time);
    void Hide();

private:
    Routine doShow(Vector3 position, float time);
};

} // namespace MTR
