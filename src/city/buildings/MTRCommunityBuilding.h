#pragma once

#include "city/buildings/MTRBuilding.h"

namespace MTR {

/// A public building, whose happiness counts for the city only while it has a road.
class MTRCommunityBuilding : public MTRBuilding {
public:
    bool HasRoad() const override { return hasRoad || !checkForRoad; }
    void SetHasRoad(bool value) override;
    int CountedHappiness() const override { return HasRoad() ? Happiness() : 0; }

    Currencies PurchasePrice() const override;
    Decimal MaxFacilitiesConstructionGold() const override;
    Currencies UpgradeCost() const override;

    void OnDeserialized() override;

protected:
    std::string StandingText(bool& requireRefresh) override;
    void DescribeOffer(InfoLines& lines) const override;
};

} // namespace MTR
