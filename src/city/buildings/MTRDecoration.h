#pragma once

#include "city/buildings/MTRBuilding.h"

namespace MTR {

/// Gives happiness and nothing else, road or no road.
class MTRDecoration : public MTRBuilding {
public:
    Decimal MaxFacilitiesConstructionGold() const override;

protected:
    std::string StandingText(bool& requireRefresh) override;
    void DescribeOffer(InfoLines& lines) const override;
};

} // namespace MTR
