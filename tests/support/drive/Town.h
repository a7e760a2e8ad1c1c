#pragma once

#include "support/drive/Driver.h"
#include "world/grid/GridIndex.h"

namespace KestrelEngine {
class Building;
}

namespace Testing {

/// Sets up a city on the running island at once and free of charge, for tests that are about something other than
/// building it. The land of a new city covers u 30 to 49 and v 60 to 75.
///
///     StartOnIsland();
///     Town town(*game);
///     town.LayOutBusyTown();
class Town {
public:
    /// The anchor of the busy town's rail station.
    static constexpr KestrelEngine::GridIndex StationCell{45, 66};

    /// Ends the tutorial and clears the rocks away.
    explicit Town(Driver& game);

    /// One drawing of "Road", "Walkway", "River" or "Rail", in straight lines from corner to corner.
    void DrawWay(const std::string& name, const std::vector<KestrelEngine::GridIndex>& corners);
    /// The finished building, in place of whatever stood there.
    KestrelEngine::Building& Place(const std::string& name, KestrelEngine::GridIndex anchor, bool mirrored = false);
    /// Takes what covers the cell off the island.
    void Remove(KestrelEngine::GridIndex cell);
    /// Closes the open popups and those that wait, such as the level-ups that building earns.
    void DismissPopups();

    /// Streets, walkways, a river and a ring of rails with every kind of crossing, and between them homes, shops,
    /// power, the three emergency services and a station.
    void LayOutBusyTown();

private:
    Driver& game;
};

} // namespace Testing
