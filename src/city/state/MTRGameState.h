#pragma once

#include "city/economy/CurrencyNames.h"
#include "city/state/LevelDefinition.h"
#include "city/state/PurchaseCallback.h"
#include "core/state/GameState.h"
#include "core/storage/StoredForward.h"
#include "engine/audio/AudioClip.h"

namespace MTR {

/// The city's persistent state: level, balance and totals. The buildings keep the totals by adding their own changes;
/// they are recounted only at start. XP that enters the balance raises the level.
class MTRGameState : public GameState<MTRGameState> {
public:
    /// What the city state reads, checked as the save file loads (see `StoredCheck`).
    static void CheckStored(StoredCheck& check, const StoredDictionary& root);
    /// What the install's tree holds for the city: a purchase that is yet to be paid.
    static void CheckInstallStored(StoredCheck& check, const StoredDictionary& root);
    static constexpr char LevelKey[] = "Level";
    static constexpr char BalanceKey[] = "Balance";
    static constexpr char CurrenciesEarnedKey[] = "CurrenciesEarned";
    static constexpr char CurrenciesSpentKey[] = "CurrenciesSpent";
    static constexpr char HappinessKey[] = "Happiness";
    static constexpr char PopulationKey[] = "Population";
    static constexpr char HousingKey[] = "Housing";
    static constexpr char EmployeesKey[] = "Employees";
    static constexpr char JobsKey[] = "Jobs";
    static constexpr char PowerKey[] = "Power";
    static constexpr char PowerConsumptionKey[] = "PowerConsumption";
    static constexpr char PowerNeededKey[] = "PowerNeeded";
    static constexpr char RequiredXPValuesKey[] = "RequiredXPValues";
    static constexpr char UnprocessedPurchaseKey[] = "UnprocessedPurchase";
    static constexpr char UnprocessedChestGoldKey[] = "UnprocessedChestGold";
    static constexpr int GeneratedLevelXPIncrements = 50000;
    /// Far beyond what any city reaches, and far below where the level's sums would overflow.
    static constexpr int HighestLevel = 1'000'000;
    /// Of each currency in the balance and the totals: far beyond what any city earns, and far below where their sums
    /// would overflow. The game's own sums stop there, and a load refuses more.
    static constexpr Decimal MostOfACurrency = std::int64_t(1'000'000'000'000'000'000);
    /// `amount` with each currency at most `MostOfACurrency`.
    static Currencies Capped(const Currencies& amount);
    /// For a stored amount that is paid into the balance: none negative, none beyond `MostOfACurrency`.
    static bool IsPayable(const Currencies& amount) { return NoNegative(amount) && amount == Capped(amount); }
    /// What of a refused amount can still be paid.
    static Currencies Payable(const Currencies& amount) { return Capped(amount.WithoutNegative()); }

    Currencies InitialBalance;
    /// Only its length is content: thresholds and rewards are worked out here.
    std::vector<LevelDefinition> Levels;
    int BaseHappiness = 20;
    int BasePower = 0;
    /// How many minutes of the city's XP income a level adds to its step.
    float FactorMinutesPerLevel = 0.1f;
    float FactorMinutesPerLevelPerLevel = 0.175f;
    /// The share that is kept of XP gained beyond the next threshold.
    float FactorNextLevelXPDamping = 0.2f;
    AudioClip LevelUpSound;

    /// Installs from build 74 on get a little less of every gift of gold.
    static bool HasReducedGoldRewards();

    // Level

    int Level() { return Get(LevelKey, 1); }
    void SetLevel(int level) { SetValue(LevelKey, level); }
    bool ReachedMaxLevel() { return Level() >= LevelCount(); }
    /// From this level's threshold to the next, 0 to 1.
    float LevelProgress();
    /// The threshold for leaving a level past the table.
    std::int64_t XPNeededForGeneratedLevel(int level) const;

    // Money

    Currencies Balance() { return Get(BalanceKey, Currencies::Zero()); }
    /// A change of XP is damped beyond the next threshold and may raise the level.
    void SetBalance(Currencies balance);
    Currencies CurrenciesEarned() { return Get(CurrenciesEarnedKey, Currencies::Zero()); }
    void SetCurrenciesEarned(const Currencies& earned) { SetValue(CurrenciesEarnedKey, Capped(earned)); }
    Currencies CurrenciesSpent() { return Get(CurrenciesSpentKey, Currencies::Zero()); }
    void SetCurrenciesSpent(const Currencies& spent) { SetValue(CurrenciesSpentKey, Capped(spent)); }
    /// In chests that nobody has collected; the next start pays it.
    Decimal UnprocessedChestGold() { return Get(UnprocessedChestGoldKey, Decimal()); }
    void SetUnprocessedChestGold(Decimal gold);

    void EarnCurrencies(const Currencies& amount);
    /// Not counted as earned.
    void GiveCurrencies(const Currencies& amount);
    /// With too little money it gives false and leaves the purchase, and the callback, to the you-need-more popup.
    bool SpendCurrencies(const Currencies& price, bool enableGoldAsAlternativeForCash,
                         const PurchaseCallback& purchaseCallback = {});
    /// Of all shops, fully staffed.
    Currencies CalculateProfitPerHour() const;

    // Totals

    int Happiness() { return Get(HappinessKey, 0); }
    int Population() { return Get(PopulationKey, 0); }
    int Housing() { return Get(HousingKey, 0); }
    int Employees() { return Get(EmployeesKey, 0); }
    int Jobs() { return Get(JobsKey, 0); }
    int Power() { return Get(PowerKey, 0); }
    int PowerConsumption() { return Get(PowerConsumptionKey, 0); }
    int PowerNeeded() { return Get(PowerNeededKey, 0); }

    void SetHappiness(int total) { SetValue(HappinessKey, total); }
    void SetPopulation(int total) { SetValue(PopulationKey, total); }
    void SetHousing(int total) { SetValue(HousingKey, total); }
    void SetEmployees(int total) { SetValue(EmployeesKey, total); }
    void SetJobs(int total) { SetValue(JobsKey, total); }
    void SetPower(int total) { SetValue(PowerKey, total); }
    void SetPowerConsumption(int total) { SetValue(PowerConsumptionKey, total); }
    void SetPowerNeeded(int total) { SetValue(PowerNeededKey, total); }

    void AddHappiness(int smiles) { SetHappiness(Happiness() + smiles); }
    void AddPopulation(int pop);
    void AddHousing(int room) { SetHousing(Housing() + room); }
    void AddEmployees(int emp);
    void AddJobs(int jobs) { SetJobs(Jobs() + jobs); }
    void AddPowerProduction(int watts) { SetPower(Power() + watts); }
    void AddPowerConsumption(int watts) { SetPowerConsumption(PowerConsumption() + watts); }
    void AddPowerNeeded(int watts) { SetPowerNeeded(PowerNeeded() + watts); }

    /// Repairs, with a warning, the totals that disagree with the buildings. Happiness is only ever raised.
    void LoadValuesFromBuildings();

    void OnCreate() override;

protected:
    void OnNewGameState() override;
    void OnSecondsPlayed(int secondsInThisSession) override;

private:
    int LevelCount() const { return int(Levels.size()); }
    std::int64_t XPNeededToLeave(int level) const;
    static Decimal XPIncomePerMinute(const Currencies& profitPerHour);
    /// From level 13 on the step grows with the city's income, `profitPerHour` as `CalculateProfitPerHour` gives it.
    void RecalculateRequiredXP(int level, const Currencies& profitPerHour);
    void LoadRequiredXP();
    void SetUpLevelRewards();
    bool CanLeave(int level, const Decimal& xp) const;
    /// As far as `xp` reaches, announcing only the first few levels one by one.
    void RaiseLevels(const Decimal& xp);
    void RaiseLevel(const Currencies& profitPerHour);
    /// As far as `xp` reaches, announced once, with the rewards of every level summed.
    void RaiseLevelsTogether(const Decimal& xp, const Currencies& profitPerHour);
    /// Only past the end of the table, where thresholds are evenly spaced.
    int LastLevelPastTheTable(int level, const Decimal& xp) const;
    Currencies RewardOfReaching(int level);
    void CelebrateLevel(int level, const Currencies& reward, const Currencies& profitPerHour);
    static void TopUpGold(Currencies& reward);
    void AnnounceLevel(int level, const Currencies& reward);

    void PayWhatIsOwed();
    void RepairXPOfLastLevel();
    void RecountEmployment();
    void RecountResidents();
    void RecountPower();
    void RecountHappiness();

    void CountMinutesPlayed(const std::string& key, const StoredValue& oldValue, const StoredValue& newValue);
    Routine UpdateLeaderboardScores();
};

} // namespace MTR
