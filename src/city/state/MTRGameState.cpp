/*
 * Holds the city's money and running totals as stored values and puts them in order when a city
 * begins. A start sets up the level table, pays what is still owed, then begins to count played
 * minutes and post scores. Currencies given or earned run through SetBalance, which turns gained
 * XP into levels. The Add methods apply single changes to the totals, and LoadValuesFromBuildings
 * sums the buildings afresh to correct totals that have drifted. CheckStored and
 * CheckInstallStored set the bounds that stored values must keep.
 */
#include "city/state/MTRGameState.h"

#include "city/buildings/MTRCommercialBuilding.h"
#include "city/buildings/MTRPowerBuilding.h"
#include "city/buildings/MTRResidentialBuilding.h"
#include "city/scenery/MTRSceneryManager.h"
#include "city/state/CityAchievements.h"
#include "core/settings/InstallVersion.h"
#include "core/storage/Storage.h"
#include "core/storage/StoredCheck.h"
#include "engine/base/Format.h"
#include "engine/base/Math.h"
#include "online/social/MTROrvaneServices.h"
#include "services/ads/CrashWatchingInterstitialManager.h"
#include "ui/popups/PopupManager.h"
#include "world/grid/IsometricGrid.h"
#include "world/grid/IsometricIsland.h"

namespace MTR {
namespace {

constexpr int LastBuildWithFullGoldRewards = 73;
// Both in seconds. The delay opens every pass of the loop, so scores go out after 30 seconds and
// then every 1830.
constexpr double ScorePostDelay = 30;
constexpr double ScorePostPause = 1800;

// `value` points to a const member function of Kind that returns a number. Without any such
// building the sum is 0.
template <class Kind, class Value>
int SumOver(Value value) {
    int sum = 0;
    for (const Kind* building : SceneObject::FindAll<Kind>())
        sum += (building->*value)();
    return sum;
}

} // namespace

bool MTRGameState::HasReducedGoldRewards() {
    return InstallVersion::InstallBuild() > LastBuildWithFullGoldRewards;
}

void MTRGameState::OnCreate() {
    GameState::OnCreate();
    if (!_isValidNewInstance)
        return;
    // Rewards and thresholds must be in place before anything is paid: a payment that holds XP may
    // raise levels, which compares with the thresholds and pays the rewards. The repair reads the
    // thresholds too.
    SetUpLevelRewards();
    LoadRequiredXP();
    PayWhatIsOwed();
    RepairXPOfLastLevel();
    ValueChanged.Add(this, &MTRGameState::CountMinutesPlayed);
    StartRoutine(UpdateLeaderboardScores());
}

void MTRGameState::OnNewGameState() {
    GameState::OnNewGameState();
    // A new city has no income.
    RecalculateRequiredXP(1, Currencies::Zero());
    SetLevel(1);
    // Written directly and not through SetBalance, so starting XP is neither damped nor able to
    // raise a level.
    SetValue(BalanceKey, InitialBalance);
    SetCurrenciesEarned(Currencies::Zero());
    SetCurrenciesSpent(Currencies::Zero());
    SetHappiness(BaseHappiness);
    for (const char* total : {PopulationKey, HousingKey, EmployeesKey, JobsKey})
        SetValue(total, 0);
    SetPower(BasePower);
    SetPowerConsumption(0);
    SetPowerNeeded(0);
    SetUnprocessedChestGold(0);
    SetValue(MTRSceneryManager::SceneryTimestampKey, DateTime::UtcNow().ToString(MTRSceneryManager::TimestampPattern));
    SetValue(MTRSceneryManager::InitialSceneryPlacedKey, false);
}

void MTRGameState::PayWhatIsOwed() {
    if (UnprocessedChestGold() > 0) {
        // Given, not earned, so the total of earned currencies stays as it is.
        GiveCurrencies({CurrencyNames::Gold, UnprocessedChestGold()});
        SetUnprocessedChestGold(0);
    }
    StoredDictionary forever = Storage::Get(StorageLifecycle::Forever).Root();
    if (const auto purchase = forever.Get(UnprocessedPurchaseKey).TryAs<Currencies>())
        GiveCurrencies(*purchase);
    // Removed whether or not an amount was read, so the next start does not pay it again.
    forever.Remove(UnprocessedPurchaseKey);
}

// Keeps the stored gold between 0 and the cap: -5 is stored as 0.
void MTRGameState::SetUnprocessedChestGold(Decimal gold) {
    SetValue(UnprocessedChestGoldKey, gold > 0 ? std::min(gold, MostOfACurrency) : Decimal());
}

// Limits upwards only, so a negative amount passes unchanged. An amount within the limit comes
// back equal, which is how IsPayable and CheckStored test for the limit.
Currencies MTRGameState::Capped(const Currencies& amount) {
    Currencies capped = amount;
    for (const CurrencyValue& entry : amount.Values())
        if (entry.Value() > MostOfACurrency)
            capped.SetValue(entry.Currency(), MostOfACurrency);
    return capped;
}

// The earned total takes the full amount, even where SetBalance damps the XP. With 150 XP, a
// threshold of 200 and a damping factor of 0.2, earning 100 leaves 210 in the balance but adds 100
// to the total.
void MTRGameState::EarnCurrencies(const Currencies& amount) {
    GiveCurrencies(amount);
    SetCurrenciesEarned(CurrenciesEarned() + amount);
}

// A level-up pays its reward through here as well, from within SetBalance. Rewards hold only cash
// and gold, so that inner call sees no change of XP and the recursion ends.
void MTRGameState::GiveCurrencies(const Currencies& amount) {
    SetBalance(Balance() + amount);
}

bool MTRGameState::SpendCurrencies(const Currencies& price, bool enableGoldAsAlternativeForCash,
                                   const PurchaseCallback& purchaseCallback) {
    if (!Balance().MissingCurrencies(price).IsEmpty()) {
        PopupManager::Instance()->OpenYouNeedMore(price, enableGoldAsAlternativeForCash, purchaseCallback);
        return false;
    }
    // Balance and spent total are both written before the callback runs, so it finds the price
    // already deducted.
    SetBalance(Balance() - price);
    SetCurrenciesSpent(CurrenciesSpent() + price);
    purchaseCallback(true, price);
    return true;
}

Currencies MTRGameState::CalculateProfitPerHour() const {
    Currencies profit;
    // Walks the whole grid, so a caller that needs the profit for several levels should ask once
    // and pass it on.
    for (const GridTile* tile : IsometricIsland::Current(*this)->grid()->Tiles())
        if (const auto* shop = tile->Object().GetComponent<MTRCommercialBuilding>())
            profit += shop->ProfitPerHour();
    return profit;
}

// Only changes made here count towards the achievement. RecountResidents uses SetPopulation, so a
// repaired total earns nothing.
void MTRGameState::AddPopulation(int pop) {
    SetPopulation(Population() + pop);
    CountAchievement(AchievementType::Population, pop);
}

void MTRGameState::AddEmployees(int emp) {
    SetEmployees(Employees() + emp);
    CountAchievement(AchievementType::Employees, emp);
}

// The buildings must be in place before this runs, or the sums would come out too low and
// overwrite good totals.
void MTRGameState::LoadValuesFromBuildings() {
    RecountEmployment();
    RecountResidents();
    RecountPower();
    RecountHappiness();
}

void MTRGameState::RecountEmployment() {
    const int employees = SumOver<MTRCommercialBuilding>(&MTRCommercialBuilding::Employees);
    const int jobs = SumOver<MTRCommercialBuilding>(&MTRCommercialBuilding::MaxEmployees);
    if (employees == Employees() && jobs == Jobs())
        return;
    // Logged before the setters run, because the getters supply the old values: 12/20 stored and
    // 10/20 counted reads "from 12/20 to 10/20".
    Log::Warning(
        Format("Employees gamestate values changed from {2}/{3} to {0}/{1}.", employees, jobs, Employees(), Jobs()));
    SetJobs(jobs);
    SetEmployees(employees);
}

void MTRGameState::RecountResidents() {
    const int people = SumOver<MTRResidentialBuilding>(&MTRResidentialBuilding::People);
    const int housing = SumOver<MTRResidentialBuilding>(&MTRResidentialBuilding::MaxPeople);
    if (people == Population() && housing == Housing())
        return;
    Log::Warning(Format("Population gamestate values changed from {2}/{3} to {0}/{1}.", people, housing, Population(),
                        Housing()));
    SetHousing(housing);
    SetPopulation(people);
}

void MTRGameState::RecountPower() {
    const int produced = SumOver<MTRPowerBuilding>(&MTRPowerBuilding::PowerProduction);
    const int consumed = SumOver<MTRBuilding>(&MTRBuilding::PowerConsumed);
    const int needed = SumOver<MTRBuilding>(&MTRBuilding::PowerNeeded);
    if (produced == Power() && consumed == PowerConsumption() && needed == PowerNeeded())
        return;
    // Both halves of the message run in the order produced, needed, consumed, unlike the setters
    // below.
    Log::Warning(Format("Power gamestate values changed from {3}/{4}/{5} to {0}/{1}/{2}.", produced, needed, consumed,
                        Power(), PowerNeeded(), PowerConsumption()));
    SetPower(produced);
    SetPowerConsumption(consumed);
    SetPowerNeeded(needed);
}

void MTRGameState::RecountHappiness() {
    const int happiness = SumOver<MTRBuilding>(&MTRBuilding::CountedHappiness);
    // A new city starts with BaseHappiness, which no building accounts for. A stored 20 therefore
    // survives a count of 15, while a count of 35 replaces it.
    if (Happiness() >= happiness)
        return;
    Log::Warning(Format("Happiness gamestate value changed from {1} to {0}.", happiness, Happiness()));
    SetHappiness(happiness);
}

void MTRGameState::OnSecondsPlayed(int secondsInThisSession) {
    CrashWatchingInterstitialManager::Instance().OnSecondsPlayed(secondsInThisSession);
}

// Hears of every stored value that changes, hence the test of the key. The achievement takes the
// difference, with a missing value as 0: from 41 to 42 adds 1.
void MTRGameState::CountMinutesPlayed(const std::string& key, const StoredValue& oldValue,
                                      const StoredValue& newValue) {
    if (key == TotalMinutesPlayedKey)
        CountAchievement(AchievementType::MinutesPlayed,
                         int(newValue.Or<std::int64_t>(0) - oldValue.Or<std::int64_t>(0)));
}

Routine MTRGameState::UpdateLeaderboardScores() {
    for (;;) {
        co_yield WaitForSeconds(ScorePostDelay);
        // Looked up anew on each pass, as the services may be absent. A pass without them posts
        // nothing and still waits the full pause.
        if (MTROrvaneServices* services = MTROrvaneServices::InstanceIfAvailable())
            services->UpdateScore(Level(), Population(), Math::RoundToInt(LevelProgress() * 100), 0);
        co_yield WaitForSeconds(ScorePostPause);
    }
}

void MTRGameState::CheckStored(StoredCheck& check, const StoredDictionary& root) {
    const std::optional<StoredDictionary> city = root.Get(StorageKey).TryAs<StoredDictionary>();
    if (!city)
        return;
    check.ExpectNotNull<int>(*city, LevelKey, StoredCheck::Between(1, HighestLevel));
    // An upper bound only, since Capped leaves negative amounts alone.
    const auto withinBounds = [](const Currencies& amount) { return amount == Capped(amount); };
    // Money is only ever spent that the player has.
    check.ExpectOrMend<Currencies>(*city, BalanceKey, &IsPayable, &Payable, false);
    for (const char* key : {CurrenciesEarnedKey, CurrenciesSpentKey})
        check.ExpectNotNull<Currencies>(*city, key, withinBounds);
    // A negative amount is let through; PayWhatIsOwed pays only what is above zero.
    check.Expect<Decimal>(*city, UnprocessedChestGoldKey, StoredCheck::Between(-MostOfACurrency, MostOfACurrency));
    check.Expect<std::int64_t>(*city, TotalMinutesPlayedKey, StoredCheck::Between<std::int64_t>(0, MostMinutesPlayed));
    // No range is given for these. The recounts align them with the buildings, happiness only
    // upwards.
    for (const char* key : {HappinessKey, PopulationKey, HousingKey, EmployeesKey, JobsKey, PowerKey,
                            PowerConsumptionKey, PowerNeededKey})
        check.Expect<int>(*city, key);
    // A threshold below zero would damp a gain into a negative balance, and one beyond every balance would make the
    // generated thresholds above it overflow.
    const auto reachable = [](const StoredValue& threshold) {
        // The type is tested first, so the value is read as a number only when it is one.
        return threshold.Is<std::int64_t>() && threshold.As<std::int64_t>() >= 0 &&
               threshold.As<std::int64_t>() <= MostOfACurrency.ToInt64();
    };
    // A single bad threshold refuses the array under its key, not just that entry.
    if (const auto thresholds = check.Expect<StoredArray>(*city, RequiredXPValuesKey))
        for (const StoredValue& threshold : *thresholds)
            if (!reachable(threshold))
                check.Refuse(*city, RequiredXPValuesKey,
                             "it holds " + threshold.TypeName() + " " + threshold.ToString());
}

// `root` is the install's own tree, so the key is looked up directly and not below StorageKey as
// in CheckStored.
void MTRGameState::CheckInstallStored(StoredCheck& check, const StoredDictionary& root) {
    // Paid into the balance at the next start, so it only ever adds to it.
    check.ExpectOrMend<Currencies>(root, UnprocessedPurchaseKey, NoNegative, &Currencies::WithoutNegative);
}

} // namespace MTR
