/*
 * Runs a power plant whose single upgrade is its activation. OnFirstFrame gathers the land blocks
 * under the footprint, and while needsLand is set, LacksLand holds back the upgrade until they are
 * all unlocked. On completion the plant sets its own power need and output instead of using the
 * base class's growth.
 */
#include "city/special/MTRHydroStation.h"

#include "city/buildings/InfoLines.h"
#include "city/controller/Harborview.h"
#include "city/land/MTRExpansions.h"

namespace MTR {

void MTRHydroStation::OnFirstFrame() {
    auto* land = Harborview::Current(*this)->Object().GetComponent<MTRExpansions>();
    if (!land) {
        Log::Warning("Couldn't find MTRExpansions component, cannot determine on which blocks the MTRHydroStation "
                     "is built");
        return;
    }
    // Adds one entry per cell, so a block under several cells is listed repeatedly, which does not
    // alter the result of LacksLand.
    for (GridIndex cell : Tile()->footprint())
        blocks.emplace_back(land->GetBlockForIndex(cell));
}

// With no blocks gathered this is false, so it means something only after OnFirstFrame.
bool MTRHydroStation::LacksLand() const {
    return needsLand && std::ranges::any_of(blocks, [](const ExpansionBlock* block) { return !block->Unlocked(); });
}

bool MTRHydroStation::CanUpgrade() const {
    return MTRPowerBuilding::CanUpgrade() && !LacksLand();
}

std::optional<std::string> MTRHydroStation::ReasonWhyCantUpgrade(std::string& title) {
    if (!LacksLand())
        return MTRPowerBuilding::ReasonWhyCantUpgrade(title);
    title.clear();
    return Localized("object_out_of_range");
}

void MTRHydroStation::OnUpgradeCompleted(double /*endTime*/) {
    // The activation is no upgrade in the sense of the base classes, so none of their growth applies.
    if (!activatable)
        return;
    UpdateActivateHintIcon();
    // At level 1 the need is twice the base. The output below is added to the present one, so
    // running this twice would count it twice.
    SetPowerNeeded(basePowerNeeded * (currentLevel + 1));
    SetPowerProduction(PowerProduction() + activatedPowerProduction);
}

std::string MTRHydroStation::StandingText(bool& /*requireRefresh*/) {
    if (currentLevel > 0)
        return Localized("power_points", PowerProduction());
    return InfoLines()
        .Add("hydrostation_description", UpgradePowerProduction(0))
        .AddGap()
        .Add("activation_cost", AmountText(UpgradeCost()), UpgradeTime())
        .Text();
}

} // namespace MTR
