#pragma once

#include "core/services/SingletonComponent.h"
#include "life/balloons/GrowthBalloons.h"
#include "life/balloons/RewardBalloons.h"
#include "life/balloons/SaleBalloons.h"
#include "life/balloons/ServiceBalloons.h"
#include "life/balloons/VehicleWithMission.h"
#include "life/balloons/WayBalloons.h"
#include "world/grid/SceneObjectManager.h"

namespace MTR {

class MTRTutorialManager;
class MTRVehicleManager;

/// Once the tutorial is over, puts speech balloons on cars and pedestrians: one at a time, with a pause after each, and
/// never more than the traffic warrants. In the season it also puts gifts on Santa cars.
class MTRFeedbackManager : public SingletonComponent<MTRFeedbackManager> {
public:
    using VehicleWithMission = MTR::VehicleWithMission;
    using Missions = std::vector<std::shared_ptr<VehicleWithMission>>;

    /// Of real time.
    static constexpr float MissionSeconds = 15;

    MTRGiftBalloon GiftBalloon;
    MTRChristmasGiftBalloon ChristmasGiftBalloon;
    MTRSmileBalloon SmileBalloon;
    MTRWalkBalloon WalkBalloon;
    MTRBoatBalloon BoatBalloon;
    MTRCarBalloon CarBalloon;
    MTRUpgradeBalloon UpgradeBalloon;
    MTRCommunityBalloon CommunityBalloon;
    MTRResidentialBalloon ResidentialBalloon;
    MTRUnemployedBalloon UnemployedBalloon;
    MTRFiredepartmentWantedBalloon FiredepartmentWantedBalloon;
    MTRHospitalWantedBalloon HospitalWantedBalloon;
    MTRPoliceWantedBalloon PoliceWantedBalloon;
    MTREducationBalloon EducationBalloon;
    MTRCashBalloon CashBalloon;
    MTRXPBalloon XPBalloon;
    MTRGoldSaleBalloon GoldSaleBalloon;
    MTRCashSaleBalloon CashSaleBalloon;
    MTRExpansionSaleBalloon ExpansionsSaleBalloon;

    /// The balloons above, from the first frame on.
    const std::vector<MTRSpeechBalloon*>& AllMissions() const { return allMissions; }
    /// Oldest first. A mission whose vehicle has gone stays until its time is up.
    const Missions& RunningMissions() const { return vehiclesWithMissions; }

    void StartMission(MTRSpeechBalloon& mission, Vehicle& vehicle);
    void EndMission(const std::shared_ptr<VehicleWithMission>& record);
    bool IsVehicleOnMission(const Vehicle& vehicle) const;

    // For the balloons

    void showFeedbackPopup(const std::string& spriteName, const std::string& titleKey, Action<> clickAction) const;
    /// `itemList` names building templates.
    void OpenCustomItemList(const std::string& titleKey, const std::vector<std::string>& itemList) const;
    static void SortByUnlockASC(std::vector<MTRBuilding*>& buildings);

    /// The specimens' components; a name whose template has none is left out.
    template <class Kind>
    static std::vector<Kind*> NamesToBuildings(const std::vector<std::string>& names) {
        std::vector<Kind*> buildings;
        for (const std::string& name : names)
            if (const Template source = SceneObjectManager::Instance()->GetTemplateWithName(name))
                if (Kind* building = source.GetComponent<Kind>())
                    buildings.push_back(building);
        return buildings;
    }

    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void PickMissions();
    void PickOrdinaryMission();
    void PickSantaMission();
    void EndOverdueMission();
    /// The cars and pedestrians, without Santa cars.
    std::vector<Vehicle*> Citizens() const;
    std::vector<Vehicle*> WithoutMission(std::vector<Vehicle*> vehicles) const;
    Routine DisallowMissionUpdatesFor(int seconds);
    Routine DisallowSantaMissionUpdatesFor(int seconds);

    std::vector<MTRSpeechBalloon*> allMissions;
    Ref<MTRVehicleManager> vehicleManager;
    Ref<MTRAchievementManager> achievementManager;
    Ref<MTRTutorialManager> tutorialManager;
    Ref<IsometricIsland> island;
    bool allowMissionUpdates = true;
    bool allowSantaMissionUpdates = true;
    Missions vehiclesWithMissions;
};

} // namespace MTR
