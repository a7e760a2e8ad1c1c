#pragma once

#include "city/buildings/MTRCommunityBuilding.h"
#include "city/special/SpecialChain.h"
#include "core/util/MagicalReference.h"

namespace MTR {

class MTRWorldBank;

/// The second link of the chain. It is activated and upgraded only while a fully powered world bank keeps up with it.
/// The player is shown its levels one lower, since the activation is the first.
class MTRTradingCenter : public MTRCommunityBuilding {
public:
    bool CanUpgrade() const override;
    std::optional<std::string> ReasonWhyCantUpgrade(std::string& title) override;
    /// Also true when it has sent the player on to what is missing.
    bool StartUpgrade() override;
    Currencies UpgradeCost() const override;
    int UpgradeTime() const override;
    int UpgradeHappiness(int toLevel) const override;
    int UpgradePowerNeeded(int toLevel) const override;

    std::string InfoText(bool& requireRefresh, bool& canSpeedup) override;
    void SetGreyShader(bool enabled) { SpecialChain::SetGrey(*this, enabled); }

    void OnDeserialized() override;
    void OnUpgradeStarted() override;

private:
    std::optional<SpecialChain::Obstacle> FindObstacle() const;
    std::string ActivatedText();

    MagicalReference<MTRWorldBank> worldBank;
};

} // namespace MTR
