#pragma once

#include "core/services/SingletonComponent.h"
#include "engine/base/Decimal.h"

namespace MTR {

/// The tuning values of the economy, and the curves that turn a building's level into a factor of its upgrade price.
class MTRVariables : public SingletonComponent<MTRVariables> {
public:
    static constexpr Decimal FactorForExpansionCostsCash() { return 1.25_m; }
    static constexpr bool AllowDifferentTimewarpSettings() { return true; }
    /// What each copy on the island adds to a gold price.
    static constexpr Decimal ConstructionCostGoldPenalty() { return 2; }
    /// The cash that one gold is worth.
    static constexpr Decimal GoldToCashRatio() { return 20000; }
    static constexpr Decimal CitizenCostCash() { return 1000; }
    static constexpr Decimal HappinessCostCash() { return 750; }
    static constexpr double FactorForUpLevellingSpeed() { return 1.0; }
    static constexpr float UpgradeCostFactorGoldBuildings() { return 0.55f; }
    static constexpr float UpgradeCostPerCitizen() { return 1000; }
    static constexpr float UpgradeCostPerHappiness() { return 1000; }

    /// Rounded down, but any cash at all is worth one gold.
    static Decimal TranslateCashToGold(Decimal cash);
    /// Set by the server.
    static float FactorForSpeedupCostCash();

    /// The profit cycles in which an upgrade from `level` pays for itself.
    static float UpgradeCommercialROI(int level);
    static float UpgradeResidentialMultiplier(int level);
    static float UpgradeEnvironmentalMultiplier(int level);
    static float UpgradeCostFactorPowerBuilding(int level);
};

} // namespace MTR
