/*
 * Hands out balloon missions to vehicles and takes them back. Each frame, once the tutorial is
 * finished, an ordinary mission and a Santa mission may each start if its own pause is over, its
 * quota has room and a vehicle is free; then at most one overdue mission is ended. The running
 * missions are shared records, held in vehiclesWithMissions and passed to the IconManager, and a
 * mission ends by being taken off that list. The balloons must be started on the first frame
 * before they can be asked whether they are available.
 */
#include "life/balloons/MTRFeedbackManager.h"

#include "city/state/MTRGameState.h"
#include "core/util/EnumerableExtensions.h"
#include "engine/scene/Time.h"
#include "engine/text/Localization.h"
#include "life/achievements/MTRAchievementManager.h"
#include "life/plings/IconManager.h"
#include "life/settings/MTRSettings.h"
#include "life/traffic/MTRSantaCar.h"
#include "life/traffic/MTRVehicleManager.h"
#include "life/tutorial/MTRTutorialManager.h"
#include "ui/language/MTRUtilities.h"
#include "ui/popups/PopupManager.h"
#include "world/grid/IsometricIsland.h"

namespace MTR {
namespace {

using EnumerableExtensions::PickRandom;

/// How many balloons there may be at once, and how soon one may follow another.
struct Pace {
    // Whole division rounds down, so 9 vehicles at 4 per mission allow 2, and the floor of 1 lets
    // a city with 3 vehicles have one. No vehicles also yield 1, so callers check for a free
    // vehicle themselves.
    int QuotaFor(std::size_t vehicles) const { return std::max(1, int(vehicles) / vehiclesPerMission); }
    int DrawPause() const { return Random::Range(shortestPause, longestPause + 1); }

    int vehiclesPerMission;
    /// In seconds.
    int shortestPause;
    int longestPause;
};

constexpr Pace OrdinaryPace{4, 5, 10};
constexpr Pace GiftTimePace{8, 8, 11};
constexpr Pace SantaPace{5, 110, 129};

void AddLiveInstances(const VehicleManager::VehicleRegistration& kind, std::vector<Vehicle*>& vehicles) {
    for (Vehicle* vehicle : kind.Instances())
        if (vehicle)
            vehicles.push_back(vehicle);
}

} // namespace

void MTRFeedbackManager::OnFirstFrame() {
    // A balloon left out here would neither be started nor drawn. ChristmasGiftBalloon is listed
    // so that it gets started, though PickOrdinaryMission skips it.
    allMissions = {&GiftBalloon,
                   &ChristmasGiftBalloon,
                   &SmileBalloon,
                   &WalkBalloon,
                   &BoatBalloon,
                   &CarBalloon,
                   &UpgradeBalloon,
                   &CommunityBalloon,
                   &ResidentialBalloon,
                   &UnemployedBalloon,
                   &FiredepartmentWantedBalloon,
                   &HospitalWantedBalloon,
                   &PoliceWantedBalloon,
                   &EducationBalloon,
                   &CashBalloon,
                   &XPBalloon,
                   &GoldSaleBalloon,
                   &CashSaleBalloon,
                   &ExpansionsSaleBalloon};
    island = IsometricIsland::Current(*this);
    vehicleManager = island->Object().GetComponent<MTRVehicleManager>();
    achievementManager = island->Object().GetComponent<MTRAchievementManager>();
    tutorialManager = island->Object().GetComponent<MTRTutorialManager>();
    for (MTRSpeechBalloon* balloon : allMissions)
        balloon->Start(*MTRGameState::Instance(), *this);
}

void MTRFeedbackManager::OnFrame() {
    PickMissions();
    EndOverdueMission();
}

// Picking

void MTRFeedbackManager::PickMissions() {
    if (!tutorialManager->IsFinished())
        return;
    if (allowMissionUpdates)
        PickOrdinaryMission();
    if (allowSantaMissionUpdates)
        PickSantaMission();
}

void MTRFeedbackManager::PickOrdinaryMission() {
    const Pace& pace = achievementManager->CitizenGifts().IsActive() ? GiftTimePace : OrdinaryPace;
    std::vector<Vehicle*> citizens = Citizens();
    // The whole list counts here, Santa missions included. With 16 citizens the quota is 4, or 2
    // while the gift achievement is active.
    if (int(vehiclesWithMissions.size()) >= pace.QuotaFor(citizens.size()))
        return;

    const auto pool = EnumerableExtensions::Where(allMissions, [this](MTRSpeechBalloon* balloon) {
        return balloon != &ChristmasGiftBalloon && balloon->IsAvailable();
    });
    const std::vector<Vehicle*> free = WithoutMission(std::move(citizens));
    // Leaving here starts no pause, so the search goes on in the next frame.
    if (pool.empty() || free.empty())
        return;

    MTRSpeechBalloon& balloon = *PickRandom(pool);
    StartMission(balloon, *PickRandom(free));
    // Stamped when shown, so the balloon's cooldown after showing runs even if nobody clicks it.
    balloon.updateTimeLastShown();
    StartRoutine(DisallowMissionUpdatesFor(pace.DrawPause()));
}

void MTRFeedbackManager::PickSantaMission() {
    const VehicleManager::VehicleRegistration* santas = vehicleManager->SantaRegistration();
    if (!santas || santas->Instances().empty() || !MTRSettings::Instance().IsChristmas())
        return;
    const AchievementDefinition& gifts = achievementManager->ChristmasGifts();
    if (!gifts.IsActive() || gifts.Completed())
        return;

    std::vector<Vehicle*> cars;
    AddLiveInstances(*santas, cars);
    const std::vector<Vehicle*> free = WithoutMission(cars);
    // Only the Santa cars already on a mission count here: of 10 cars with 8 free, 2 are busy,
    // which fills the quota of 2.
    if (free.empty() || int(cars.size() - free.size()) >= SantaPace.QuotaFor(cars.size()))
        return;

    StartMission(ChristmasGiftBalloon, *PickRandom(free));
    StartRoutine(DisallowSantaMissionUpdatesFor(SantaPace.DrawPause()));
}

std::vector<Vehicle*> MTRFeedbackManager::Citizens() const {
    std::vector<Vehicle*> citizens;
    for (const int way : {MTRVehicleManager::RoadType::Road, MTRVehicleManager::RoadType::Walkway})
        for (const auto& kind : vehicleManager->GetStatsForRoadType(way).Registrations())
            AddLiveInstances(*kind, citizens);
    // Santa cars may be registered among the others; left in, they would raise the quota and could
    // receive ordinary balloons.
    std::erase_if(citizens, [](const Vehicle* vehicle) { return dynamic_cast<const MTRSantaCar*>(vehicle); });
    return citizens;
}

std::vector<Vehicle*> MTRFeedbackManager::WithoutMission(std::vector<Vehicle*> vehicles) const {
    std::erase_if(vehicles, [this](const Vehicle* vehicle) { return IsVehicleOnMission(*vehicle); });
    return vehicles;
}

Routine MTRFeedbackManager::DisallowMissionUpdatesFor(int seconds) {
    allowMissionUpdates = false;
    co_yield WaitForSeconds(seconds);
    allowMissionUpdates = true;
}

Routine MTRFeedbackManager::DisallowSantaMissionUpdatesFor(int seconds) {
    allowSantaMissionUpdates = false;
    co_yield WaitForSeconds(seconds);
    allowSantaMissionUpdates = true;
}

// Running missions

void MTRFeedbackManager::StartMission(MTRSpeechBalloon& mission, Vehicle& vehicle) {
    const auto now = float(Time::Real());
    const auto record =
        std::make_shared<VehicleWithMission>(VehicleWithMission{vehicle, mission, now, now + MissionSeconds});
    // The list and the icon share one record, so a click can hand back the very pointer that
    // EndMission searches for.
    vehiclesWithMissions.push_back(record);
    IconManager::Instance()->ShowMission(record);
}

void MTRFeedbackManager::EndMission(const std::shared_ptr<VehicleWithMission>& record) {
    // A null record or one already ended is not found and changes nothing, so a click and the time
    // limit may both try to end a mission.
    if (const auto listed = std::ranges::find(vehiclesWithMissions, record); listed != vehiclesWithMissions.end())
        vehiclesWithMissions.erase(listed);
}

void MTRFeedbackManager::EndOverdueMission() {
    const auto isOverdue = [](const auto& record) { return record->EndTime < Time::Real(); };
    // Missions are appended in order of start and all last equally long, so the first overdue one
    // is the oldest; others wait for the next frames.
    EndMission(EnumerableExtensions::First(vehiclesWithMissions, isOverdue));
}

bool MTRFeedbackManager::IsVehicleOnMission(const Vehicle& vehicle) const {
    return std::ranges::any_of(vehiclesWithMissions, [&](const auto& record) { return record->Vehicle == &vehicle; });
}

// For the balloons

void MTRFeedbackManager::showFeedbackPopup(const std::string& spriteName, const std::string& titleKey,
                                           Action<> clickAction) const {
    PopupManager::Instance()->ShowOkCancelPopup(spriteName, "", Localization::Get(titleKey), std::move(clickAction));
}

void MTRFeedbackManager::OpenCustomItemList(const std::string& titleKey,
                                            const std::vector<std::string>& itemList) const {
    PopupManager::Instance()->OpenShopWithBuildings(titleKey, itemList);
}

void MTRFeedbackManager::SortByUnlockASC(std::vector<MTRBuilding*>& buildings) {
    // The three-way result is turned into a strict less-than, as the sort requires, and buildings
    // that compare equal keep their order.
    std::ranges::stable_sort(buildings,
                             [](MTRBuilding* a, MTRBuilding* b) { return MTRUtilities::SortByUnlockASC(*a, *b) < 0; });
}

} // namespace MTR
