#pragma once

#include "world/building/Scenery.h"

namespace MTR {

/// A rock. Clearing it away costs cash and pays a little XP, both more as the player's level rises.
class MTRScenery : public Scenery {
public:
    Currencies getDemolishCost() const;
    /// Random.
    int GetDemolishXP() const;
    int getDemolishTime() const { return 2; }
    /// Gives the reward, once the removal is paid for.
    void FinaliseDemolish();

    void StartDemolishing() override;
};

} // namespace MTR
