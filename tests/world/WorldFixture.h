#pragma once

#include "core/storage/StoredValue.h"
#include "support/EngineTest.h"
#include "world/building/HappinessBuilding.h"
#include "world/grid/IsometricGrid.h"
#include "world/grid/IsometricIsland.h"
#include "world/placement/Builder.h"

#include <map>

namespace Testing {

using namespace KestrelEngine;

/// A building that writes down what happens to it.
class TestBuilding : public HappinessBuilding {
public:
    void OnConstructionStarted() override { history += "started "; }
    void OnSpeedupPurchased() override { history += "speedup "; }
    void OnUpgradeStarted() override { history += "upgrading "; }
    void ClickHandler(SceneObject&) override { ++taps; }
    int GetGlobalPowerShortage() const override { return shortage; }

    std::string history;
    int taps = 0;
    int shortage = 0;
};

/// An island of 40 x 40 land cells, except for water in column 0, seen through a 1280 x 720 screen.
///
/// Its templates: "house" (2 x 2), "barn" (3 x 1), "hut" (1 x 1, built at once), "rock", the ways "Road", "Path",
/// "River" and "Rail", the crossings "Footbridge" and "RoadBridge", and "LongBridge" (3 x 1).
class WorldTest : public EngineTest {
protected:
    static constexpr int ConstructionSeconds = 600;
    static constexpr int DemolishSeconds = 100;
    using Layout = std::map<std::string, std::string>;

    WorldTest() { Start(); }

    /// Saves, quits, and loads the island again that much later.
    void Restart(double secondsAway = 0);
    /// Moves the game clock on and runs a frame.
    void Pass(double seconds);

    IsometricGrid& Grid() const { return *island->grid(); }
    Builder& Build() const { return *island->builder(); }
    static Template Named(const std::string& name);

    /// As the player does it, through a preview.
    TestBuilding& Place(const std::string& name, GridIndex anchor, bool mirrored = false);
    TestBuilding& PlaceFinished(const std::string& name, GridIndex anchor);
    /// Draws a way over every cell of the rectangle between the two, and confirms it.
    void Draw(const std::string& way, GridIndex from, GridIndex to);
    void Draw(const std::string& way, GridIndex cell) { Draw(way, cell, cell); }

    TestBuilding* BuildingAt(GridIndex cell) const;
    /// Empty for a free cell.
    std::string NameAt(GridIndex cell) const;
    /// The key of the icon that the tile shows, if any.
    static std::string IconOf(const Component& onTile);
    static Layout SavedLayout();
    static StoredDictionary SavedCity();

    Ref<IsometricIsland> island;

private:
    void Start();
};

} // namespace Testing
