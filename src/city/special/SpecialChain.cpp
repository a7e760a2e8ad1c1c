/*
 * Holds the rules and texts shared by the buildings that lead up to the exchange office. An
 * obstacle carries its text and perhaps a remedy; SiteObstacle finds those of land and road, and
 * OfferRemedy turns one into a popup. The rest covers prices, durations and the grey look before
 * activation.
 */
#include "city/special/SpecialChain.h"

#include "city/buildings/InfoLines.h"
#include "city/buildings/MTRBuilding.h"
#include "engine/render/SpriteRenderer.h"
#include "ui/popups/PopupManager.h"
#include "world/grid/GridElement.h"

namespace MTR::SpecialChain {

std::string Obstacle::Text() const {
    return Localized(textKey, level);
}

// Land comes before the road, and a tile without an element counts as not bought. Only the road
// has a remedy.
std::optional<Obstacle> SiteObstacle(const MTRBuilding& building) {
    const GridElement* anchor = building.Tile()->element();
    if (!anchor || !anchor->Unlocked())
        return Obstacle{"buy_expansion_first"};
    if (!building.HasRoad())
        return Obstacle{"building_needs_road", 0, [] { PopupManager::Instance()->OpenRoadMenu(); }};
    return std::nullopt;
}

std::string ObstacleTitle(const MTRBuilding& building) {
    return Localized(building.Activated() ? "steps_to_complete_to_be_able_to_upgrade_this_building"
                                          : "steps_to_complete_to_activate_this_building");
}

// False also means that no popup was shown, so the caller's upgrade attempt simply failed.
bool OfferRemedy(const MTRBuilding& building, const std::optional<Obstacle>& obstacle) {
    if (!obstacle || !obstacle->remedy)
        return false;
    PopupManager::Instance()->RequestFirstGenericPopup("", ObstacleTitle(building), obstacle->Text(), Localized("ok"),
                                                       "", obstacle->remedy);
    return true;
}

// Needs at least one price. With five prices, level 9 takes the fifth and a negative level the
// first.
Currencies CashPriceAt(int level, std::span<const int> pricesByLevel) {
    return {CurrencyNames::Cash, pricesByLevel[std::clamp(level, 0, int(pricesByLevel.size()) - 1)]};
}

// Level 0 takes 7,200 seconds, level 1 43,200 and level 3 129,600.
int UpgradeSecondsAt(int level) {
    return level < 1 ? 7200 : level * HalfADay;
}

std::string UpgradeText(const MTRBuilding& building) {
    const std::string timeLeft = ClockText(building.UpgradeTimeLeft());
    InfoLines lines;
    // Level 0 during an upgrade means the activation, which has a text of its own.
    if (building.currentLevel == 0)
        lines.Add("remaining_time_to_activate_this_building", timeLeft);
    else
        lines.Add("upgrading_to_level", building.currentLevel).Add("upgrade_time_left", timeLeft);
    building.AddSpeedupLine(lines, "building_speedup");
    return lines.Text();
}

std::string CashText(const Currencies& price) {
    return NumberText(price.GetValue(CurrencyNames::Cash)) + " " + Localized("cash");
}

void SetGrey(MTRBuilding& building, bool grey) {
    building.Tile()->Renderer()->greyscale = grey;
}

// Only ever turns the grey on; the trading center and exchange office clear it in
// OnUpgradeStarted.
void GreyOutIfDormant(MTRBuilding& building) {
    if (!building.Activated() && !building.IsUpgrading())
        SetGrey(building, true);
}

} // namespace MTR::SpecialChain
