#pragma once

#include "world/input/IslandInput.h"

namespace MTR {

/// The island takes input only under the HUD and the confirm bar, and its camera starts over the bought land.
class MTRInput : public IslandInput {
protected:
    bool ShouldProcessInput() override;
    bool ShouldProcessWheel() override;
    /// The land blocks must be created first.
    Vector2 GetInitialCameraPosition() override;

private:
    bool IsIslandExposed() const;
};

} // namespace MTR
