/*
 * Puts the special buildings on the map where they are missing, and reduces duplicates to one.
 * Hydro stations and dam belong to fixed cells, while the trading center and exchange office go to
 * the first locked cell along a line. Duplicates are compared in pairs by level, then by upgrade
 * progress, and for exchange offices also by the running exchange.
 */
#include "city/special/MTRSpecialBuildingsManager.h"

#include "city/land/MTRExpansions.h"
#include "city/special/MTRCurrencyExchangeOffice.h"
#include "city/special/MTRTradingCenter.h"
#include "city/special/MTRWorldBank.h"
#include "world/grid/IsometricGrid.h"
#include "world/grid/IsometricIsland.h"
#include "world/placement/Builder.h"

namespace MTR {
namespace {

constexpr GridIndex HydroStationCells[] = {{21, 71}, {21, 62}};
constexpr GridIndex DamCell{19, 35};
constexpr GridIndex TradingCenterCell{42, 49};
constexpr GridIndex ExchangeOfficeCell{52, 69};
constexpr int BlockStep = 10;

/// `removeOne` gives the one of a pair that stays.
template <class Kind>
void KeepOnlyOne(const auto& removeOne) {
    // Compares the survivor so far with the next one: of three, the winner of the first two meets
    // the third. With none or one, nothing is removed. The cast holds because removeOne returns
    // one of the two it was given.
    Kind* kept = nullptr;
    for (Kind* next : SceneObject::FindAll<Kind>())
        kept = kept ? static_cast<Kind*>(&removeOne(*kept, *next)) : next;
}

} // namespace

void MTRSpecialBuildingsManager::OnFirstFrame() {
    for (GridIndex cell : HydroStationCells)
        PlaceIfFree(HydroStationTemplate, cell);
    PlaceIfFree(DamTemplate, DamCell);
    // These are looked up by type, not by cell, because their cell depends on which land was
    // unlocked when they were placed.
    if (SceneObject::FindAll<MTRTradingCenter>().empty())
        PlaceOnLockedLand(TradingCenterTemplate, TradingCenterCell, 0, -BlockStep);
    if (SceneObject::FindAll<MTRCurrencyExchangeOffice>().empty())
        PlaceOnLockedLand(CurrencyExchangeOfficeTemplate, ExchangeOfficeCell, BlockStep, 0);
}

void MTRSpecialBuildingsManager::PlaceIfFree(const Template& special, GridIndex cell) {
    const IsometricIsland& island = *IsometricIsland::Current(*this);
    if (special && !island.grid()->TileAt(cell))
        island.builder()->BuildAt(special, cell, false, true);
}

// Moves on while the land is unlocked: the exchange office tries (52, 69), then (62, 69), then
// (72, 69). The loop ends only at a cell that IsUnlocked denies. There SiteObstacle asks for the
// land to be bought before activation.
void MTRSpecialBuildingsManager::PlaceOnLockedLand(const Template& special, GridIndex cell, int stepU, int stepV) {
    while (IsUnlocked(cell))
        cell = {cell.u + stepU, cell.v + stepV};
    if (special)
        IsometricIsland::Current(*this)->builder()->BuildAt(special, cell, false, true);
}

bool MTRSpecialBuildingsManager::IsUnlocked(GridIndex index) const {
    return expansions->IsUnlockedAt(index);
}

void MTRSpecialBuildingsManager::CheckAndRemoveDoubleSpecials() {
    const auto removeBuilding = std::bind_front(&MTRSpecialBuildingsManager::RemoveDoubleBuilding, this);
    KeepOnlyOne<MTRTradingCenter>(removeBuilding);
    KeepOnlyOne<MTRCurrencyExchangeOffice>(
        std::bind_front(&MTRSpecialBuildingsManager::RemoveDoubleCurrencyExchangeOffice, this));
    KeepOnlyOne<MTRWorldBank>(removeBuilding);
}

// On a tie the second stays. Callers must go on with the returned building only.
MTRBuilding& MTRSpecialBuildingsManager::RemoveDoubleBuilding(MTRBuilding& b1, MTRBuilding& b2) {
    const bool keepFirst = AIsBetterThenB(b1, b2);
    RemoveSpecial((keepFirst ? b2 : b1).Object());
    return keepFirst ? b1 : b2;
}

MTRCurrencyExchangeOffice&
MTRSpecialBuildingsManager::RemoveDoubleCurrencyExchangeOffice(MTRCurrencyExchangeOffice& c1,
                                                               MTRCurrencyExchangeOffice& c2) {
    // The time left is compared only when both are exchanging, as ExchangeTimeLeft expects a
    // routine.
    const bool paysSooner = c1.IsExchanging() && (!c2.IsExchanging() || c1.ExchangeTimeLeft() < c2.ExchangeTimeLeft());
    // The exchange decides only when neither office is better by level or upgrade. With 600
    // seconds left against 900, the first stays.
    const bool keepFirst = AIsBetterThenB(c1, c2) || (!AIsBetterThenB(c2, c1) && paysSooner);
    RemoveSpecial((keepFirst ? c2 : c1).Object());
    return keepFirst ? c1 : c2;
}

// Level 3 beats level 2 even if the latter is upgrading. At equal levels an upgrading building
// wins, and of two, the one that finishes sooner. Equals give false both ways, which
// RemoveDoubleCurrencyExchangeOffice uses to detect a tie.
bool MTRSpecialBuildingsManager::AIsBetterThenB(const MTRBuilding& a, const MTRBuilding& b) {
    if (a.currentLevel != b.currentLevel)
        return a.currentLevel > b.currentLevel;
    return a.IsUpgrading() && (!b.IsUpgrading() || a.UpgradeTimeLeft() < b.UpgradeTimeLeft());
}

void MTRSpecialBuildingsManager::RemoveSpecial(SceneObject& special) {
    IsometricIsland::Current(*this)->builder()->DestroyTile(special.GetComponent<GridTile>());
}

} // namespace MTR
