#pragma once

#include "life/balloons/MessageBalloon.h"

namespace MTR {

class MTRBuilding;

/// Points at a house that was never upgraded. OK opens its popup, if it still stands.
class MTRUpgradeBalloon : public MessageBalloon {
public:
    MTRUpgradeBalloon() : MessageBalloon(SpeechBaloonType::Upgrade, "feedback_upgrade_home") {}

    /// Chosen by the last availability test.
    Ref<MTRBuilding> residentialBuilding;

    void OnIconClicked(const std::shared_ptr<VehicleWithMission>& vehicleWithMission) override;

protected:
    bool HasCause() override;
    void OnAccepted() override;

private:
    /// The one that the open popup is about.
    Ref<MTRBuilding> offeredHouse;
};

// These three open the shop at what the city has too little of.

class MTRCommunityBalloon : public MessageBalloon {
public:
    MTRCommunityBalloon() : MessageBalloon(SpeechBaloonType::Community, "feedback_build_community_buildings") {}

protected:
    bool HasCause() override;
    void OnAccepted() override;
};

class MTRResidentialBalloon : public MessageBalloon {
public:
    MTRResidentialBalloon() : MessageBalloon(SpeechBaloonType::Residential, "feedback_build_residential_buildings") {}

protected:
    bool HasCause() override;
    void OnAccepted() override;
};

class MTRUnemployedBalloon : public MessageBalloon {
public:
    MTRUnemployedBalloon() : MessageBalloon(SpeechBaloonType::Unemployed, "feedback_build_commercial_buildings") {}

protected:
    bool HasCause() override;
    void OnAccepted() override;
};

} // namespace MTR
