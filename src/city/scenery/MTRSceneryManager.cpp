/*
 * Places rocks at random on free land and thins out those that stand too close together. The first
 * frame either strews the initial rocks or, if the city has had them, runs RemoveScenery. It then
 * starts an endless routine that compares the time with a stored timestamp and adds the rocks that
 * are due. Both ways of adding go through InstantiateScenery.
 */
#include "city/scenery/MTRSceneryManager.h"

#include "city/land/MTRBuilder.h"
#include "city/land/MTRBuySign.h"
#include "city/scenery/MTRScenery.h"
#include "city/state/MTRGameState.h"
#include "core/storage/StoredCheck.h"
#include "engine/base/DateTime.h"
#include "engine/base/Math.h"
#include "engine/base/Random.h"
#include "world/grid/IsometricGrid.h"
#include "world/grid/IsometricIsland.h"

#include <unordered_set>

namespace MTR {
namespace {

constexpr double FirstCheckDelay = 25;
constexpr double CheckPeriod = 300;
constexpr double SecondsPerRock = 4 * 3600;
constexpr int MostRocksPerCheck = 5;
constexpr int ClearingAroundSigns = 1;
constexpr int ClearingAroundRocks = 2;

void MarkAround(GridIndex center, int reach, std::unordered_set<GridIndex>& marked) {
    // A footprint runs from its index towards lower cells: centre (5, 5) with reach 2 starts at
    // (7, 7) and covers 3 to 7 on both axes.
    for (GridIndex cell : Footprint{{center.u + reach, center.v + reach}, {2 * reach + 1, 2 * reach + 1}})
        if (cell != center)
            marked.insert(cell);
}

} // namespace

void MTRSceneryManager::TemplateRegistrationRequest(SceneObjectManager& registry) {
    for (const Template& rock : sceneryTemplates)
        registry.Register(rock);
}

void MTRSceneryManager::OnFirstFrame() {
    if (!PlaceInitialScenery())
        RemoveScenery();
    StartHourlyChecks();
}

IsometricIsland& MTRSceneryManager::Island() const {
    return *IsometricIsland::Current(*this);
}

bool MTRSceneryManager::PlaceInitialScenery() {
    if (gameState->Get(InitialSceneryPlacedKey, false))
        return false;
    InstantiateScenery(initialSceneryCount);
    gameState->SetValue(InitialSceneryPlacedKey, true);
    return true;
}

// The count is a number of attempts, so fewer rocks may appear. Land cells are listed whether or
// not they have been bought.
void MTRSceneryManager::InstantiateScenery(int count) {
    if (sceneryTemplates.empty())
        return;
    IsometricGrid& grid = *Island().grid();
    // A preview is not on the grid, so its cells look free; a rock there would hide under it and refuse the player's
    // OK.
    const GridTile* inHand = Island().builder()->currentTile();
    const auto isClear = [&](const Footprint& area) {
        return MTRBuilder::IsFree(grid, area) && !(inHand && inHand->footprint().Overlaps(area));
    };
    std::vector<GridIndex> freeCells;
    for (const GridElement& cell : grid.Elements())
        if (cell.Type() == ElementType::Land && isClear({cell.Index(), {1, 1}}))
            freeCells.push_back(cell.Index());

    for (int attempt = 0; attempt < count && !freeCells.empty(); ++attempt) {
        const auto drawn = freeCells.begin() + Random::Range(0, int(freeCells.size()));
        const GridIndex cell = *drawn;
        // Erased even if the rock then fails to fit, so no cell is drawn twice. The index was
        // copied out first, as erasing invalidates the iterator.
        freeCells.erase(drawn);
        const Template& rock = sceneryTemplates[Random::Range(0, int(sceneryTemplates.size()))];
        const bool mirrored = Random::Value() >= 0.5f;
        // The placement is forced, and would remove whatever a larger rock reaches.
        if (isClear({cell, rock.GetComponent<GridTile>()->size().MirroredIf(mirrored)}))
            Island().builder()->BuildAt(rock, cell, mirrored, true);
    }
}

// A rock that stays marks the cells around it; one that goes marks none. With rocks at u = 5, 6
// and 8 in one row, visited in that order, 5 stays and marks up to 7, 6 goes, and 8 stays.
void MTRSceneryManager::RemoveScenery() {
    std::unordered_set<GridIndex> marked;
    for (const MTRBuySign* sign : SceneObject::FindAll<MTRBuySign>())
        MarkAround(sign->tile->index(), ClearingAroundSigns, marked);

    // Paired with FinishImport below; a return between the two would leave the import open.
    Island().grid()->StartImport();
    for (const MTRScenery* rock : SceneObject::FindAll<MTRScenery>()) {
        GridTile* tile = rock->Tile();
        if (tile->status() != GridTile::Status::Created)
            continue;
        if (marked.contains(tile->index()))
            Island().builder()->DestroyTile(tile);
        else
            MarkAround(tile->index(), ClearingAroundRocks, marked);
    }
    Island().grid()->FinishImport();
}

void MTRSceneryManager::CheckStored(StoredCheck& check, const StoredDictionary& city) {
    check.Expect<std::string>(city, SceneryTimestampKey);
    check.Expect<bool>(city, InitialSceneryPlacedKey);
}

void MTRSceneryManager::StartHourlyChecks() {
    StartRoutine(HourlyCheckRoutine());
}

Routine MTRSceneryManager::HourlyCheckRoutine() {
    // The first check comes after 25 seconds, later ones 300 seconds apart.
    for (double wait = FirstCheckDelay;; wait = CheckPeriod) {
        co_yield WaitForSeconds(wait);
        DoHourlyCheck();
    }
}

void MTRSceneryManager::DoHourlyCheck() {
    const DateTime now = DateTime::UtcNow();
    if (const auto lastCheck = DateTime::TryParseExact(gameState->Get(SceneryTimestampKey, ""), TimestampPattern)) {
        // Nine hours give 9 / 4, so 2 rocks; 40 hours would give 10, cut to 5.
        const int due = std::min(MostRocksPerCheck, Math::ToInt((now - *lastCheck).TotalSeconds() / SecondsPerRock));
        // Leaves the timestamp alone, so that short waits add up. Storing it at each check would
        // keep the elapsed time near 300 seconds, and no rock would ever fall due.
        if (due <= 0)
            return;
        InstantiateScenery(due);
    }
    // Time beyond the rocks just added is dropped. Without a readable timestamp this merely starts
    // the count.
    gameState->SetValue(SceneryTimestampKey, now.ToString(TimestampPattern));
}

} // namespace MTR
