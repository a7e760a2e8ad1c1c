/*
 * Keeps one house's residents and room, and passes every change made through the setters on to the
 * city's totals. A routine moves people in or out one step at a time by the rule in Occupancy,
 * with a random wait between steps. Construction, upgrades and demolition change the room through
 * SetMaxPeople, whereas loading writes both fields directly and leaves the totals alone. The
 * routine runs from completion, or from loading a finished house, until demolition starts.
 */
#include "city/buildings/MTRResidentialBuilding.h"

#include "city/buildings/InfoLines.h"
#include "city/buildings/Occupancy.h"
#include "city/economy/MTRVariables.h"
#include "city/economy/Multipliers.h"
#include "city/state/MTRGameState.h"
#include "core/scheduling/Timing.h"
#include "core/storage/StoredCheck.h"

namespace MTR {
namespace {

constexpr char PeopleKey[] = "people";
constexpr char MaxPeopleKey[] = "maxPeople";

} // namespace

void MTRResidentialBuilding::SetMaxPeople(int value) {
    // std::exchange stores the new value and returns the old one, so the city receives only the
    // difference: going from 10 to 12 adds 2, and from 12 to 0 adds -12. Setting the same value
    // again reports nothing.
    if (const int change = value - std::exchange(currentMaxPeople, value))
        MTRGameState::Instance()->AddHousing(change);
}

void MTRResidentialBuilding::SetPeople(int value) {
    if (const int change = value - std::exchange(currentPeople, value))
        MTRGameState::Instance()->AddPopulation(change);
}

int MTRResidentialBuilding::UpgradePeople(int toLevel) const {
    if (maximumLevel == 0)
        return 0;
    // Each level adds a fifth of the base, with the division done last and rounded down: a base of
    // 12 at level 2 gives 12 + 24 / 5 = 16. Measured against a present room of 14, that is a gain
    // of 2.
    const int capacity = maxPeopleBaseValue + toLevel * maxPeopleBaseValue / 5;
    return std::max({0, toLevel - currentLevel, capacity - currentMaxPeople});
}

bool MTRResidentialBuilding::UpdatePeople() {
    MTRGameState& city = *MTRGameState::Instance();
    // Happiness is the supply and the city's population is what has been taken of it, so all
    // houses draw on one pool. With happiness 50 and population 49 one more moves in; at 50 the
    // count holds; at 51 one leaves.
    const int people = Occupancy::Next(currentPeople, currentMaxPeople, !LacksRoad(), city.Happiness(),
                                       city.Population(), PowerShortagePercentage());
    if (people == currentPeople)
        return false;
    SetPeople(people);
    Save();
    return true;
}

double MTRResidentialBuilding::UnchangedWaitTime() const {
    return Occupancy::WaitAfterNoChange();
}

double MTRResidentialBuilding::ChangedWaitTime() const {
    return Occupancy::WaitAfterChange();
}

void MTRResidentialBuilding::StartMovingIn() {
    // The old routine is taken off the schedule before the member is overwritten, so a second call
    // cannot leave two loops stepping the same house.
    Unschedule(behaviourRoutine);
    behaviourRoutine = ResidentialBehaviour();
    Schedule(behaviourRoutine);
}

Routine MTRResidentialBuilding::ResidentialBehaviour() {
    // Yields the absolute time at which to go on. The first pass only waits; after that
    // UpdatePeople runs once per round, and its result picks the next wait, so a house in flux is
    // looked at more often than a settled one.
    for (double wait = ChangedWaitTime();; wait = UpdatePeople() ? ChangedWaitTime() : UnchangedWaitTime())
        co_yield Timing::time() + wait;
}

Currencies MTRResidentialBuilding::PurchasePrice() const {
    return Scaled(MTRBuilding::PurchasePrice(), ServerMultipliers().ResidentialBuildingCostCashMultiplier,
                  ServerMultipliers().ResidentialBuildingCostGoldMultiplier);
}

Decimal MTRResidentialBuilding::MaxFacilitiesConstructionGold() const {
    return GoldPriceOfWorth(MTRVariables::CitizenCostCash() * maxPeopleBaseValue);
}

Currencies MTRResidentialBuilding::UpgradeCost() const {
    // The price follows the room gained, not the size of the house: a gain of 3 costs three times
    // the price per citizen. The multiplier is looked up by the present level, not by the one
    // being bought.
    return AtLeastDefaultUpgradeCost(UpgradePeople(currentLevel + 1) * Decimal(MTRVariables::UpgradeCostPerCitizen()) *
                                     Decimal(MTRVariables::UpgradeResidentialMultiplier(currentLevel)));
}

std::string MTRResidentialBuilding::StandingText(bool& /*requireRefresh*/) {
    if (LacksRoad())
        return Localized("building_needs_road");
    InfoLines lines;
    lines.Add("residential_people", currentPeople, currentMaxPeople);
    AddPowerUseLine(lines);
    if (AddLevelLines(lines))
        lines.Add("building_upgrade_option_residential", UpgradePeople(currentLevel + 1));
    return lines.Text();
}

void MTRResidentialBuilding::DescribeOffer(InfoLines& lines) const {
    lines.AddLabelled("people", ToText(maxPeopleBaseValue));
    AddRequirementLines(lines);
}

void MTRResidentialBuilding::OnSerialize(StoredDictionary& values) {
    MTRBuilding::OnSerialize(values);
    values.Set(PeopleKey, currentPeople);
    values.Set(MaxPeopleKey, currentMaxPeople);
}

void MTRResidentialBuilding::OnDeserialize(const StoredDictionary& values) {
    // Reads into the fields instead of calling the setters, which would add the saved counts to
    // the city's totals in the middle of loading.
    values.Read(PeopleKey, currentPeople);
    values.Read(MaxPeopleKey, currentMaxPeople);
    MTRBuilding::OnDeserialize(values);
}

void MTRResidentialBuilding::OnDeserialized() {
    MTRBuilding::OnDeserialized();
    // A house in another state gets no routine here; one still being built gets it from
    // OnConstructionCompleted.
    if (state() == BuildingState::Normal)
        StartMovingIn();
    CheckUpgradePossible();
}

void MTRResidentialBuilding::OnConstructionCompleted() {
    // Room comes before the routine, because Occupancy caps the residents at it and nobody could
    // move in while it is 0.
    SetMaxPeople(maxPeopleBaseValue);
    MTRBuilding::OnConstructionCompleted();
    StartMovingIn();
}

void MTRResidentialBuilding::OnDemolishStarted() {
    MTRBuilding::OnDemolishStarted();
    // The routine stops before the house is emptied, so that no later step works on it. Zeroing
    // through the setters takes the house's residents and room off the city's totals.
    Unschedule(behaviourRoutine);
    SetPeople(0);
    SetMaxPeople(0);
}

void MTRResidentialBuilding::OnUpgradeCompleted(double endTime) {
    // Brings the room up to what the formula gives for currentLevel; a house that already has more
    // keeps it.
    SetMaxPeople(currentMaxPeople + UpgradePeople(currentLevel));
    MTRBuilding::OnUpgradeCompleted(endTime);
}

void MTRResidentialBuilding::CheckStored(StoredCheck& check, const StoredDictionary& values) {
    // Each resident who moves in counts towards an achievement.
    for (const char* key : {PeopleKey, MaxPeopleKey})
        check.Expect<int>(values, key, StoredCheck::Between(0, HighestStoredCount));
}

} // namespace MTR
