#pragma once

#include "core/services/SingletonComponent.h"
#include "engine/scene/Template.h"

#include <map>
#include <unordered_map>

namespace KestrelEngine {
class Builder;
class Building;
class GridTile;
class IsometricIsland;
} // namespace KestrelEngine

namespace MTR {

class ExpansionBlock;
class Harborview;
class MTRBuilding;
class MTRCommercialBuilding;
class MTRCommunityBuilding;
class MTRDecoration;
class MTRExpansions;
class MTRPowerBuilding;
class MTRResidentialBuilding;

/// Counts of what stands on the island, and the catalogue in shop order. Nothing is stored: the counts are rebuilt
/// from the builder's events as the saved city is placed.
class MTRGameStats : public SingletonComponent<MTRGameStats> {
public:
    template <class Kind>
    using List = std::vector<Ref<Kind>>;

    Ref<IsometricIsland> island;
    Ref<Harborview> city;
    Ref<Builder> builder;
    Ref<MTRExpansions> expansions;

    /// Placed tiles of that template name.
    int NumberOf(const std::string& objectName) const;
    /// In order of placement; rocks too.
    const List<Building>& BuildingsBuilt() const { return buildingsBuilt; }

    int NumberOfUnlockedLandElements = 0;
    int NumberOfUnlockedElements = 0;
    /// Cells under the tiles that were placed on unlocked land.
    int NumberOfUsedElements = 0;

    // The templates' specimens, by unlock level. Empty before the first frame.
    const List<MTRResidentialBuilding>& ResidentialBuildings() const { return allResidentialBuildings; }
    const List<MTRCommercialBuilding>& CommercialBuildings() const { return allCommercialBuildings; }
    const List<MTRCommunityBuilding>& CommunityBuildings() const { return allCommunityBuildings; }
    const List<MTRDecoration>& DecorationBuildings() const { return allDecorationBuildings; }
    const List<MTRPowerBuilding>& PowerBuildings() const { return allPowerBuildings; }
    /// The five lists above, one after the other.
    const List<MTRBuilding>& AllBuildings() const { return allBuildings; }

    /// Whether the shop shows it with the banner for new items.
    static bool IsNewBuilding(const std::string& key);

    template <class Kind>
    static void GetBuildings(const std::vector<Template>& fromGOs, List<Kind>& buildings) {
        for (const Template& source : fromGOs)
            if (Kind* building = source.GetComponent<Kind>())
                buildings.emplace_back(building);
    }

    template <class Base, class Kind>
    static void AddBuildingsTo(List<Base>& list, const List<Kind>& buildings) {
        list.insert(list.end(), buildings.begin(), buildings.end());
    }

    void OnCreate() override;
    void OnFirstFrame() override;

private:
    void CountTile(GridTile& tile);
    void DiscountTile(GridTile& tile);
    void CountBlock(ExpansionBlock& block);

    std::map<std::string, int> buildingCount;
    /// For every counted tile, the cells that it added to `NumberOfUsedElements`.
    std::unordered_map<const GridTile*, int> usedCellsOf;
    List<Building> buildingsBuilt;
    List<MTRResidentialBuilding> allResidentialBuildings;
    List<MTRCommercialBuilding> allCommercialBuildings;
    List<MTRCommunityBuilding> allCommunityBuildings;
    List<MTRDecoration> allDecorationBuildings;
    List<MTRPowerBuilding> allPowerBuildings;
    List<MTRBuilding> allBuildings;
};

} // namespace MTR
