#pragma once

#include "life/plings/Icon.h"

namespace MTR {

/// Hangs over a station without rails. A tap explains what it needs.
class MissingRailsIcon : public Icon {
public:
    void OnIconClicked(SceneObject& target) override;
};

} // namespace MTR
