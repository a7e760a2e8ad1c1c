// The part of Harborview that builds the whole catalogue by itself.

#include "city/controller/Harborview.h"
#include "city/land/MTRExpansions.h"
#include "engine/base/Random.h"
#include "world/building/Building.h"
#include "world/grid/IsometricGrid.h"
#include "world/grid/IsometricIsland.h"
#include "world/placement/Builder.h"

#include <deque>

namespace MTR {
namespace {

// Both fractions of a block must reach this. A block that is 0.5 available but only 0.3 visible is
// passed over.
constexpr float LeastUsefulFraction = 0.4f;
/// The ways that are drawn: road, walkway and river.
constexpr int WayChoices = 3;

// Unlocks the first block that fits, going through v within each u, and charges nothing. False
// means that no more land can be had, which ends the retries in BuildScriptRoutine.
bool UnlockAnotherBlock(const Harborview& city) {
    auto* land = city.Object().GetComponent<MTRExpansions>();
    if (!land) {
        Log::Warning("Unable to find a MTRExpensions object.");
        return false;
    }
    for (int u = 0; u < land->BlocksU(); ++u) {
        for (int v = 0; v < land->BlocksV(); ++v) {
            ExpansionBlock& block = *land->GetBlock(u, v);
            if (block.CanUnlock() &&
                std::min(block.AvailableFraction(), block.VisibleFraction()) >= LeastUsefulFraction) {
                land->UnlockBlock(block, Currencies::Zero());
                return true;
            }
        }
    }
    Log::Warning("Did not manage to unlock a new expansions block.");
    return false;
}

void DrawWayAround(const GridTile& tile, const std::vector<Template>& ways, Builder& builder) {
    const IsometricGrid& grid = *tile.grid();
    const auto [anchor, size] = tile.footprint();
    // There must be at least one way in the list, because at() throws on an empty one.
    builder.BeginRoad(ways.at(Random::Range(0, std::min(WayChoices, int(ways.size())))));
    // Widens the footprint by one cell on every side: 2 by 2 becomes 4 by 4. Cells off the grid or
    // already holding a tile are skipped, so the way leaves the building itself and its neighbours
    // alone.
    for (GridIndex cell : Footprint{{anchor.u + 1, anchor.v + 1}, {size.u + 2, size.v + 2}})
        if (grid.Contains(cell) && !grid.TileAt(cell))
            builder.UpdateRoad(cell);
    builder.FinishRoad();
}

void FinishOldest(std::deque<Ref<Building>>& sites) {
    // The site may have been removed since it was queued; then it is only dropped. The queue must
    // not be empty, as both callers check.
    if (sites.front())
        sites.front()->FinishConstruction();
    sites.pop_front();
}

Routine BuildScriptRoutine(Ref<Harborview> city, Ref<Builder> builder) {
    std::deque<Ref<Building>> sites;
    // Held in the routine itself, since the loop's reference into it has to stay valid across the
    // yields.
    const std::vector<Template> templates = city->AllBuildingTemplates();
    for (const Template& building : templates) {
        Ref<GridTile> tile;
        // Tries the same building again after each newly unlocked block, until it is placed or no
        // block is left to unlock.
        do {
            builder->BeginBuild(building);
            co_yield NextFrame;
            tile = builder->FinishBuild();
        } while (!tile && UnlockAnotherBlock(*city));

        if (tile) {
            DrawWayAround(*tile, city->roads, *builder);
            sites.emplace_back(tile->Object().GetComponent<Building>());
        } else {
            Log::Warning("Failed to build " + building.Name());
        }
        co_yield WaitForSeconds(1);
        // Finishes a site in about half of the rounds, so several are usually under construction
        // at once. The loop below completes the rest, one a second.
        if (!sites.empty() && Random::Value() < 0.5f)
            FinishOldest(sites);
    }
    while (!sites.empty()) {
        FinishOldest(sites);
        co_yield WaitForSeconds(1);
    }
}

} // namespace

void Harborview::StartBuildScript() {
    // Ends a script that is still running, since two of them would fight over the one builder.
    StopBuildScript();
    buildScript = StartRoutine(BuildScriptRoutine(this, island->builder()));
}

void Harborview::StopBuildScript() {
    StopRoutine(buildScript);
}

} // namespace MTR
