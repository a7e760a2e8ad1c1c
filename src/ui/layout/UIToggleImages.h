#pragma once

#include "core/Namespaces.h"
#include "engine/widgets/SpriteWidget.h"

namespace MTR {

/// Shows one of two pictures on its target, and nothing while it is disabled.
class UIToggleImages : public Component {
public:
    void Toggle(bool isToggled) { target->SetSpriteName(isToggled ? toggledSprite : normalSprite); }

    void OnCreate() override { ShowTarget(IsEnabled()); }
    void OnActivate() override { ShowTarget(true); }
    void OnDeactivate() override { ShowTarget(false); }

    Ref<SpriteWidget> target;
    std::string normalSprite;
    std::string toggledSprite;

private:
    void ShowTarget(bool shown) {
        if (target)
            target->SetEnabled(shown);
    }
};

} // namespace MTR
