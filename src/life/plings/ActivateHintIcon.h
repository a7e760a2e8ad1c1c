#pragma once

#include "life/plings/Icon.h"

namespace MTR {

/// Hangs over a building that waits to be activated. A tap opens that building's popup.
class ActivateHintIcon : public Icon {
public:
    void OnIconClicked(SceneObject& target) override;
};

} // namespace MTR
