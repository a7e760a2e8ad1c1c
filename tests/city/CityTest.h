#pragma once

#include "app/catalogue/CatalogueEntry.h"
#include "city/buildings/MTRBuilding.h"
#include "city/controller/Harborview.h"
#include "city/land/MTRExpansions.h"
#include "city/state/MTRGameState.h"
#include "city/state/MTRGameStats.h"
#include "support/drive/GameTest.h"
#include "world/grid/IsometricGrid.h"
#include "world/placement/Builder.h"

#include <optional>

namespace Testing {

using namespace MTR;

/// The real game on the real island, in English and past the tutorial. The starting land is u 30 to 49, v 60 to 79.
class CityTest : public GameTest {
protected:
    /// With the rocks cleared off the starting land.
    void StartCity();
    void RestartCity(double secondsAway = 0);
    /// Restarts the city and keeps its files and clock as the quit left them, for `StartKeptCity`.
    void RestartAndKeepCity();
    /// The city kept last, started by a new process on a copy of its files at its clock: the same city from the same
    /// seed, however the one started before went on.
    void StartKeptCity();

    static MTRGameState& City() { return *MTRGameState::Instance(); }
    static MTRGameStats& Stats() { return *MTRGameStats::Instance(); }
    static Harborview& Controller() { return *Stats().city; }
    static MTRExpansions& Land() { return *Stats().expansions; }
    static Builder& Rules() { return *Stats().builder; }
    static IsometricGrid& Grid();
    static Template TemplateNamed(const std::string& name);

    static Currencies Cash(Decimal amount) { return {"Cash", amount}; }
    static Currencies Gold(Decimal amount) { return {"Gold", amount}; }
    static Currencies XP(Decimal amount) { return {"XP", amount}; }
    static Decimal Has(const char* currency) { return City().Balance().GetValue(currency); }

    template <class Kind = MTRBuilding>
    static Kind* At(GridIndex cell) {
        const GridTile* tile = Grid().TileAt(cell);
        return tile ? tile->Object().GetComponent<Kind>() : nullptr;
    }

    /// Free of charge, and finished.
    template <class Kind = MTRBuilding>
    Kind& Build(const Template& source, GridIndex cell) {
        return dynamic_cast<Kind&>(BuildFinished(source, cell));
    }
    template <class Kind = MTRBuilding>
    Kind& Build(const std::string& name, GridIndex cell) {
        return Build<Kind>(TemplateNamed(name), cell);
    }
    /// A one-cell building that wants no road, with whatever figures `tune` gives it.
    static Template Custom(BuildingKind kind, const std::function<void(CatalogueEntry&)>& tune);
    /// Straight, along u or v, through any rocks.
    void DrawRoad(GridIndex from, GridIndex to);
    /// Pays, with money given for it, and completes.
    void Upgrade(MTRBuilding& building);
    /// Along with the blocks between it and the starting land.
    void UnlockLandAt(GridIndex cell);

    /// Game seconds, in steps of one, so that residents and power can follow.
    void Live(int seconds);
    void ClosePopups();
    /// Waits for the button, and for what it opens or closes.
    void Press(const std::string& button);
    /// The key of the icon over the building; empty for none.
    static std::string IconOver(const Component& building);
    static std::string InfoOf(MTRBuilding& building);
    static void ExpectTotalsToAgreeWithBuildings();

private:
    void EnterIsland();
    MTRBuilding& BuildFinished(const Template& source, GridIndex cell);

    std::optional<TemporaryFolder> keptFiles;
    Vantor::VirtualClock keptClock;
};

} // namespace Testing
