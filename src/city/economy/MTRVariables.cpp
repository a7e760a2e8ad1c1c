/*
 * Computes the level factors for upgrade prices and converts cash to gold. Three of the curves are
 * a power of the level, while the power building's is a table that goes on as a straight line.
 */
#include "city/economy/MTRVariables.h"

#include "engine/base/Math.h"
#include "online/web/MTRWebService.h"

namespace MTR {
namespace {

/// Single precision up to the rounding, which is part of the price.
float Curve(float growth, int level, double offset = 0) {
    const float grown = std::pow(growth, float(level) + 1);
    // Growth 1.5 at level 1 with offset 6 gives 1.5 squared, 2.25, plus 6, so 8.25.
    return float(Math::Round(double(grown) + offset, 2));
}

} // namespace

Decimal MTRVariables::TranslateCashToGold(Decimal cash) {
    // At 20000 cash for one gold, 50000 gives 2 and 500 gives 1. Only exactly zero gives zero.
    return cash == 0 ? Decimal() : std::max<Decimal>(1, (cash / GoldToCashRatio()).Floor());
}

float MTRVariables::FactorForSpeedupCostCash() {
    const MTRWebService* server = MTRWebService::InstanceIfAvailable();
    const std::string factor = server ? server->GetApiProperty("succf") : "";
    // Any other text, or no server, means the normal factor of 1.
    return factor == "50%" ? 0.5f : factor == "150%" ? 1.5f : 1;
}

float MTRVariables::UpgradeCommercialROI(int level) {
    return Curve(1.5f, level, 6);
}

float MTRVariables::UpgradeResidentialMultiplier(int level) {
    return Curve(1.5f, level);
}

float MTRVariables::UpgradeEnvironmentalMultiplier(int level) {
    return Curve(1.3f, level);
}

float MTRVariables::UpgradeCostFactorPowerBuilding(int level) {
    constexpr float Factors[] = {1.1f, 1.2f, 1.3f, 1.45f, 1.6f, 1.75f, 1.9f, 2.1f, 2.3f, 2.5f, 2.7f, 2.8f, 3.0f};
    constexpr int Last = std::size(Factors) - 1;
    // Level 12 is the last entry, 3.0, and each level beyond adds 0.2, so level 14 gives 3.4.
    // Negative levels take the first entry.
    return level <= Last ? Factors[std::max(0, level)] : Factors[Last] + 0.2f * float(level - Last);
}

} // namespace MTR
