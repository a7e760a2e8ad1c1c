#pragma once

#include "city/buildings/MTRCommercialBuilding.h"

namespace MTR {

/// The first link of the chain that leads to the exchange office. A city has at most one.
class MTRWorldBank : public MTRCommercialBuilding {
public:
    static constexpr char TemplateName[] = "world_bank";

    Currencies UpgradeCost() const override;
    int UpgradeTime() const override;
    bool CanActivate() const override { return MTRCommercialBuilding::CanActivate() && currentLevel > 0; }
    bool IsBuildable() const override { return MTRCommercialBuilding::IsBuildable() && CopiesBuilt() == 0; }
};

} // namespace MTR
