#pragma once

#include "city/buildings/MTRBuilding.h"
#include "city/special/ExchangeDeal.h"
#include "city/special/SpecialChain.h"
#include "core/storage/StoredForward.h"
#include "core/util/MagicalReference.h"

namespace MTR {

class MTRTradingCenter;

/// The last link of the chain. Each level offers one more deal of cash for gold, and one deal runs at a time. It is
/// activated and upgraded only while the trading center is ahead of it.
class MTRCurrencyExchangeOffice : public MTRBuilding {
public:
    /// What `OnDeserialize` reads, checked as the save file loads (see `StoredCheck`).
    static void CheckStored(StoredCheck& check, const StoredDictionary& values);
    using ExchangeDeal = MTR::ExchangeDeal;

    static constexpr char ProfitIconKey[] = "Profit";
    static constexpr char IdleIconKey[] = "ExchangeIdle";
    static constexpr int ProfitIconPriority = 0;

    Vantor::Template goldProfitTemplate;
    Vantor::Template idleIconTemplate;

    // Deals

    /// By required level.
    const std::vector<ExchangeDeal>& ExchangeDeals();
    /// Pays for the deal and starts it; offers the upgrade instead when the deal needs a higher level.
    void AcceptDeal(const ExchangeDeal& deal);
    /// A deal runs, or its gold waits for the tap.
    bool IsExchanging() const { return bool(profitRoutine); }
    /// In game seconds. Only while exchanging.
    double ExchangeTimeLeft() const;

    // Upgrades

    bool CanUpgrade() const override;
    std::optional<std::string> ReasonWhyCantUpgrade(std::string& title) override;
    /// Also true when it has sent the player on to what is missing.
    bool StartUpgrade() override;
    /// Starts the upgrade, or says why not.
    void AcceptUpgrade();
    Currencies UpgradeCost() const override;
    int UpgradeTime() const override;
    int UpgradePowerNeeded(int toLevel) const override;
    Decimal MaxFacilitiesConstructionGold() const override { return 0; }
    /// Raises a stored power need that is below its level's.
    void FixPowerStats();

    std::string InfoText(bool& requireRefresh, bool& canSpeedup) override;
    /// Collects waiting gold; else opens the deals when it is idle, and the building popup when not.
    void ClickHandler(SceneObject& target) override;
    void ClickProfitIcon(SceneObject& target);
    void SetGreyShader(bool enabled) { SpecialChain::SetGrey(*this, enabled); }

    void OnSerialize(StoredDictionary& values) override;
    void OnDeserialize(const StoredDictionary& values) override;
    void OnDeserialized() override;
    void OnUpgradeStarted() override;

private:
    std::optional<SpecialChain::Obstacle> FindObstacle() const;
    void ShowTradingCenter() const;
    ExchangeDeal DealThatPays(std::int64_t gold);
    void StartExchange();
    Routine ProfitBehaviour(double secondsLeft);
    void PayOut();
    void ShowGoldIcon();
    void ShowIdleIcon();

    MagicalReference<MTRTradingCenter> tradingCenter;
    std::vector<ExchangeDeal> exchangeDeals;
    std::optional<ExchangeDeal> selectedDeal;
    Routine profitRoutine;
    Routine clickRoutine;
    bool goldIsWaiting = false;
    /// In UTC seconds, until the wait has begun; from then on the wait knows better, and this is negative.
    double exchangeFinishTime = -1;
};

} // namespace MTR
