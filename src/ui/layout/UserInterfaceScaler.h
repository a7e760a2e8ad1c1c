#pragma once

#include "core/Namespaces.h"
#include "engine/widgets/WidgetRoot.h"

namespace MTR {

/// Sets the virtual height of the root on its object, once, from the screen's height and density and the kind of
/// device. The root itself follows a resized window.
class UserInterfaceScaler : public Component {
public:
    void OnFirstFrame() override;
    virtual void UpdateScale();

    float ResizeCheckInterval = 0.5f;
    float TabletScale = 1;
    float PhoneScale = 1.25f;

private:
    Ref<WidgetRoot> root;
    float previousPixelHeight = -1;
};

} // namespace MTR
