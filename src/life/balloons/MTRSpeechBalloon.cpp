/*
 * Gives the balloons their shared behaviour: links to the city, cooldowns and the ending of a
 * clicked mission. The cooldowns rest on two stored records per balloon, the minutes played at the
 * last click and at the last showing, which go through ReadRecord and WriteRecord. Start has to
 * run first, since the other methods use the references it sets.
 */
#include "life/balloons/MTRSpeechBalloon.h"

#include "city/buildings/MTRBuilding.h"
#include "city/state/MTRGameState.h"
#include "city/state/MTRGameStats.h"
#include "core/storage/StoredCheck.h"
#include "life/achievements/MTRAchievementManager.h"
#include "life/balloons/MTRFeedbackManager.h"
#include "world/grid/IsometricIsland.h"

#include <limits>

namespace MTR {
namespace {

constexpr std::int64_t NoRecord = -1;

} // namespace

void MTRSpeechBalloon::Start(MTRGameState& city, MTRFeedbackManager& manager) {
    gameState = city;
    feedbackManager = manager;
    island = IsometricIsland::Current(manager);
    achievementManager = island->Object().GetComponent<MTRAchievementManager>();
    stats = MTRGameStats::Instance();
}

bool MTRSpeechBalloon::IsAvailable() {
    return !achievementManager->CitizenGifts().IsActive() &&
           !IsCoolingDown(MinutesPlayedAtLastClick(), coolDownAfterClick) &&
           !IsCoolingDown(MinutesPlayedAtLastShown(), coolDownAfterShow);
}

bool MTRSpeechBalloon::IsCoolingDown(std::int64_t sinceMinute, int minutes) {
    // With 10 minutes of cooldown after a click at minute 50, minute 59 still cools (9 < 10) and
    // minute 60 does not.
    return sinceMinute != NoRecord && minutes > 0 && gameState->TotalMinutesPlayed() - sinceMinute < minutes;
}

void MTRSpeechBalloon::OnIconClicked(const std::shared_ptr<VehicleWithMission>& vehicleWithMission) {
    updateTimeLastClicked();
    feedbackManager->EndMission(vehicleWithMission);
}

std::int64_t MTRSpeechBalloon::MinutesPlayedAtLastClick() {
    return ReadRecord(dbLastClickedPropertyName);
}

std::int64_t MTRSpeechBalloon::MinutesPlayedAtLastShown() {
    return ReadRecord(dbLastShownPropertyName);
}

void MTRSpeechBalloon::updateTimeLastClicked() {
    WriteRecord(dbLastClickedPropertyName);
}

void MTRSpeechBalloon::updateTimeLastShown() {
    WriteRecord(dbLastShownPropertyName);
}

std::int64_t MTRSpeechBalloon::ReadRecord(const std::string& key) {
    // A balloon with an empty key keeps no record and therefore never cools down.
    if (key.empty())
        return NoRecord;
    const std::int64_t minute = gameState->Get(key, NoRecord);
    // This call still answers NoRecord, but the stored 0 makes later reads count the cooldown from
    // minute 0.
    if (minute == NoRecord)
        gameState->SetValue(key, std::int64_t(0));
    return minute;
}

void MTRSpeechBalloon::WriteRecord(const std::string& key) {
    if (!key.empty())
        gameState->SetValue(key, gameState->TotalMinutesPlayed());
}

void MTRSpeechBalloon::CheckStored(StoredCheck& check, const StoredDictionary& city) {
    // Minutes played, from which the minutes played since are taken.
    for (const auto& [key, value] : city)
        if (key.ends_with(LastClickedSuffix) || key.ends_with(LastShownSuffix))
            check.Expect<std::int64_t>(city, key,
                                       StoredCheck::Between<std::int64_t>(0, MTRGameState::MostMinutesPlayed));
}

int MTRSpeechBalloon::GetUnlockLevel(const std::string& buildingName) const {
    const Template source = island->sceneobjectManager()->GetTemplateWithName(buildingName);
    const MTRBuilding* building = source ? source.GetComponent<MTRBuilding>() : nullptr;
    // An unknown building gets the highest possible level, so that it counts as not yet unlocked
    // rather than as open from the start.
    return building ? building->unlockLevel : std::numeric_limits<int>::max();
}

} // namespace MTR
