/*
 * Counts what has been built and how much ground is unlocked and used, and lists the building
 * templates by kind. OnCreate subscribes to the builder and the expansions, whose events then keep
 * the counts current. The first frame counts the unlocked ground in full and fills the lists.
 * usedCellsOf ties building and destroying together: it records the cells each tile was counted
 * with, so the same number is taken off again.
 */
#include "city/state/MTRGameStats.h"

#include "city/buildings/MTRCommercialBuilding.h"
#include "city/buildings/MTRCommunityBuilding.h"
#include "city/buildings/MTRDecoration.h"
#include "city/buildings/MTRPowerBuilding.h"
#include "city/buildings/MTRResidentialBuilding.h"
#include "city/controller/Harborview.h"
#include "city/land/MTRExpansions.h"
#include "engine/base/DateTime.h"
#include "engine/base/Strings.h"
#include "world/grid/GridElement.h"
#include "world/placement/Builder.h"

namespace MTR {
namespace {

constexpr std::string_view NewBuildings[] = {"flower_kiosk",        "karaoke_bar", "meadow_with_flowers", "pool_hall",
                                             "restaurant_on_water", "shoe_store",  "surfing_club"};

// Sorts one kind by unlock level, then by menu order, before adding it to `all`: (3, 10) comes
// before (3, 20), and both before (4, 1). Equal pairs keep their order. `all` is not sorted across
// kinds.
template <class Kind>
void ListInShopOrder(const std::vector<Template>& templates, MTRGameStats::List<Kind>& ofKind,
                     MTRGameStats::List<MTRBuilding>& all) {
    MTRGameStats::GetBuildings(templates, ofKind);
    std::ranges::stable_sort(ofKind, {}, [](const Ref<Kind>& building) {
        return std::pair(building->unlockLevel, building->buildMenuOrdering);
    });
    MTRGameStats::AddBuildingsTo(all, ofKind);
}

} // namespace

void MTRGameStats::OnCreate() {
    SingletonComponent::OnCreate();
    if (!_isValidNewInstance)
        return;
    expansions->NewBlockUnlocked.Add(this, &MTRGameStats::CountBlock);
    builder->OnTileBuild.Add(this, &MTRGameStats::CountTile);
    builder->OnTileDestroyed.Add(this, [this](GridTile& tile, GridTile::Status) { DiscountTile(tile); });
}

void MTRGameStats::OnFirstFrame() {
    expansions->CountNumberOfUnlockedElementsBruteForce(NumberOfUnlockedElements, NumberOfUnlockedLandElements);
    ListInShopOrder(city->residential, allResidentialBuildings, allBuildings);
    ListInShopOrder(city->commercial, allCommercialBuildings, allBuildings);
    ListInShopOrder(city->community, allCommunityBuildings, allBuildings);
    ListInShopOrder(city->decoration, allDecorationBuildings, allBuildings);
    ListInShopOrder(city->power, allPowerBuildings, allBuildings);
}

// Uses find so that asking about an unknown name adds no entry.
int MTRGameStats::NumberOf(const std::string& objectName) const {
    const auto count = buildingCount.find(objectName);
    return count == buildingCount.end() ? 0 : count->second;
}

bool MTRGameStats::IsNewBuilding(const std::string& key) {
    const DateTime newUntil(2015, 9, 10);
    // Once newUntil has passed no building is new, whatever its name.
    return (newUntil - DateTime::Now()).Days() > 0 && std::ranges::any_of(NewBuildings, [&](std::string_view name) {
               return Strings::EqualsIgnoreCase(name, key);
           });
}

void MTRGameStats::CountTile(GridTile& tile) {
    // A 2 by 3 tile uses 6 cells on unlocked ground and 0 elsewhere, but is counted by name either
    // way.
    const int usedCells = expansions->IsUnlockedAt(tile.index()) ? tile.gridSizeU * tile.gridSizeV : 0;
    // A tile that is counted already has only been moved.
    if (!usedCellsOf.emplace(&tile, usedCells).second)
        return;
    NumberOfUsedElements += usedCells;
    ++buildingCount[tile.Object().name];
    if (Building* building = tile.Object().GetComponent<Building>())
        buildingsBuilt.emplace_back(building);
}

// Must run while the tile still has its object, and under the name it was counted with, since both
// are read here.
void MTRGameStats::DiscountTile(GridTile& tile) {
    // Takes the record out of the map, so a tile that was never counted, or is already discounted,
    // changes nothing.
    const auto counted = usedCellsOf.extract(&tile);
    if (!counted)
        return;
    // Takes off the recorded cells and does not measure again, as the ground may have been
    // unlocked since.
    NumberOfUsedElements -= counted.mapped();
    --buildingCount[tile.Object().name];
    if (const Building* building = tile.Object().GetComponent<Building>())
        std::erase_if(buildingsBuilt, [building](const Building* built) { return built == building; });
}

// Nothing here remembers blocks as usedCellsOf does tiles, so each block must be reported once.
void MTRGameStats::CountBlock(ExpansionBlock& block) {
    NumberOfUnlockedElements += block.AvailableElements();
    NumberOfUnlockedLandElements += block.LandElements();
}

} // namespace MTR
