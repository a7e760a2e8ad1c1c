#pragma once

#include "city/economy/CurrencyNames.h"
#include "life/plings/PlingType.h"
#include "world/building/HappinessBuilding.h"

namespace MTR {

class InfoLines;
class Multipliers;

/// Base of every kind of building in the game. It adds the economy to the world's life cycle: prices, XP, speed-ups,
/// and the building's share of the city's totals, which each setter keeps by adding its change.
class MTRBuilding : public HappinessBuilding {
public:
    static constexpr char MovingArrowIconKey[] = "MovingArrow";
    static constexpr int MovingArrowIconPriority = 1010;

    Vantor::Template movingArrowTemplate;
    Vantor::Template upgradeSignTemplate;
    /// Earned when construction starts.
    Currencies constructionXP;
    int unlockLevel = 0;
    /// Copies sold at the normal price; 0 is no limit.
    int maxFacilities = 0;
    int buildMenuOrdering = 0;

    /// The island's template of this building's name.
    Vantor::Template Template() const;

    // Buying

    bool IsUnlocked() const override;
    /// It may be offered at all.
    virtual bool IsBuildable() const;
    Currencies PurchasePrice() const override;
    /// What each copy on the island adds to a gold price.
    virtual Decimal ConstructionCostGoldPenalty() const;
    /// The price, in gold, once `maxFacilities` copies stand.
    virtual Decimal MaxFacilitiesConstructionGold() const = 0;

    // Upgrading

    Currencies UpgradeCost() const override;
    /// Pays first. With too little money it gives false, and the you-need-more popup may still start it.
    bool StartUpgrade() override;
    /// Shows the upgrade sign when an upgrade can be had and paid for, and else hides it.
    void CheckUpgradePossible();
    void ShowUpgradeSign();
    void HideUpgradeSign();

    // Finishing timed work at once

    /// Of the running construction, upgrade or demolition, counting the second under way.
    std::int64_t GetSecondsLeft() const;
    virtual Decimal SpeedupCostCash() const;
    virtual Decimal SpeedupCostGold() const;
    virtual Currencies SpeedupProfit() const { return Currencies::Zero(); }

    // The city's totals

    void SetPowerConsumed(int value) override;
    void SetPowerNeeded(int value) override;
    int GetGlobalPowerShortage() const override;
    void SetHappiness(int value) override;
    /// The part of its happiness that is in the city's total.
    virtual int CountedHappiness() const { return Happiness(); }

    // What the player sees

    std::string InfoText(bool& requireRefresh, bool& canSpeedup) override;
    /// Opens the building popup.
    void ClickHandler(SceneObject& target) override;
    void OnUpgradeIconClicked(SceneObject& icon) override;
    /// A reward that floats up from the roof.
    void ShowIcon(PlingType type, const std::string& text) const;
    void ShowIcon(PlingType type, const std::string& text, const std::string& xpText) const;
    /// The prices of finishing now, after a gap.
    void AddSpeedupLine(InfoLines& lines, const std::string& key) const;
    void ShowMovingArrow();
    void HideMovingArrow();

    // Several of these price the next upgrade for its sign, so a kind updates its own values before it calls them.
    void OnDeserialize(const StoredDictionary& values) override;
    void OnGridTileStatusChanged(GridTile::Status oldStatus) override;
    void OnGridTileHiddenChanged() override;
    void OnConstructionStarted() override;
    void OnConstructionCompleted() override;
    void OnDemolishStarted() override;
    void OnSpeedupPurchased() override;
    void OnUpgradeStarted() override;
    void OnUpgradeCompleted(double endTime) override;

protected:
    /// All 1 without a web service.
    static const Multipliers& ServerMultipliers();
    /// The price times the first factor when it has a cash entry, else times the second.
    static Currencies Scaled(const Currencies& price, Decimal cashFactor, Decimal goldFactor);
    /// The gold price of a building past its limit that is worth that much cash.
    static Decimal GoldPriceOfWorth(Decimal cash);
    /// The kind's own upgrade price, rounded up, unless the default one is higher.
    Currencies AtLeastDefaultUpgradeCost(Decimal cash) const;
    int CopiesBuilt() const;
    /// Waits until it is stopped.
    static Routine WaitForClick();
    bool LacksRoad() { return checkForRoad && !CheckForRoad(); }

    /// The info text of a finished building that no work is being done on. It may set `requireRefresh`.
    virtual std::string StandingText(bool& requireRefresh);
    /// Adds the kind's lines to the shop's description.
    virtual void DescribeOffer(InfoLines& /*lines*/) const {}
    /// The level, and the next one's price when there is one, which it then tells by giving true.
    bool AddLevelLines(InfoLines& lines) const;
    void AddPowerUseLine(InfoLines& lines) const;
    void AddConstructionTimeLine(InfoLines& lines) const;
    /// Power needed, construction time and the limit on copies.
    void AddRequirementLines(InfoLines& lines) const;

private:
    bool IsUpgradeAffordable() const;
    Vector3 RoofTop() const;
    std::string OfferText() const;
    std::string WorkText() const;

    Ref<SceneObject> _upgradeSign;
};

} // namespace MTR
