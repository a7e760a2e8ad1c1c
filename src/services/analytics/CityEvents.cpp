/*
 * Turns happenings in the city into analytics records. The constructors copy the figures out of
 * the city state, so a later conversion still sends the values of that moment. A tracker's
 * `GoogleEvent` probe is answered with records; other kinds get null, or an empty list from
 * `LevelUp`.
 */
#include "services/analytics/CityEvents.h"

#include "city/economy/CurrencyNames.h"
#include "city/land/MTRExpansions.h"
#include "city/state/MTRGameState.h"
#include "engine/base/Format.h"

namespace MTR {
namespace {

// Indexed by `BuildingAction::Actions`, so the order must follow that enum.
constexpr const char* ActionNames[] = {"Construction", "Upgrade", "Destroy", "Activate"};

// Each event here reads through this as it is made, so the city state must exist by then.
MTRGameState& City() {
    return *Ref<MTRGameState>(MTRGameState::Instance());
}

/// Of the land on the island, beside the city state.
int UnlockedLandBlocks() {
    const auto* land = City().Object().GetComponent<MTRExpansions>();
    return land ? land->UnlockedBlocks() : 0;
}

} // namespace

BuildingAction::BuildingAction(Actions action, std::string buildingKey)
    : Action(action), BuildingKey(std::move(buildingKey)), XPLevel(City().Level()) {}

TrackingRecord BuildingAction::Convert(const ITrackingEvent& kind) const {
    return Answer(kind, GoogleEvent("Building events", ActionNames[int(Action)], BuildingKey, XPLevel));
}

CurrencyExchanged::CurrencyExchanged(std::int64_t gold) : Gold(gold), XPLevel(City().Level()) {}

TrackingRecord CurrencyExchanged::Convert(const ITrackingEvent& kind) const {
    return Answer(kind, GoogleEvent("Gold plus", "Exchange office", Format("XP Level {0}", XPLevel), int(Gold)));
}

LevelUp::LevelUp() : LevelUp(City().CalculateProfitPerHour()) {}

// Only the cash part of the profit is kept.
LevelUp::LevelUp(const Currencies& profitPerHour)
    : Level(City().Level()), ProfitPerHour(profitPerHour.GetValue(CurrencyNames::Cash).ToInt64()),
      Expansions(UnlockedLandBlocks()), Population(City().Population()), Happiness(City().Happiness()),
      Jobs(City().Jobs()), MinutesPlayed(int(City().TotalMinutesPlayed())) {}

// `Convert` is left at its null answer, so a tracker that tries both does not send a level twice.
std::vector<TrackingRecord> LevelUp::ConvertToMany(const ITrackingEvent& kind) const {
    const std::pair<const char*, std::int64_t> figures[] = {
        {"Cash profit per hour", ProfitPerHour},
        {"Expansions purchased", Expansions},
        {"Population", Population},
        {"Happiness", Happiness},
        {"Jobs", Jobs},
        {"Minutes played", MinutesPlayed},
    };
    std::vector<TrackingRecord> records;
    // At level 5 with 1200 inhabitants, one of the six records is "Level up", "Level 5",
    // "Population", 1200.
    for (const auto& [label, value] : figures)
        if (TrackingRecord record = Answer(kind, GoogleEvent("Level up", Format("Level {0}", Level), label, value)))
            records.push_back(std::move(record));
    return records;
}

} // namespace MTR
