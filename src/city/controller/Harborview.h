#pragma once

#include "core/economy/Currencies.h"
#include "core/storage/StoredForward.h"
#include "engine/scene/Template.h"
#include "services/notifications/PlannedNotification.h"
#include "world/grid/SceneObjectManager.h"

namespace KestrelEngine {
class IsometricIsland;
}

namespace MTR {

class FiniteStateMachine;
class MTRBuilding;
class MTRScenery;
class TimeWarp;

/// The island controller. It starts and saves the city, and the screens change the city through it: it decides what
/// OK, Cancel and Flip on the confirm bar do, and what is paid when.
class Harborview : public Component, public IHasNotification, public ITemplateProvider {
public:
    /// Seconds of real time.
    static constexpr float AutoSaveInterval = 60;

    // What the shop sells. `MTRGameStats` has the building components of these, sorted.
    std::vector<Template> residential;
    std::vector<Template> commercial;
    std::vector<Template> decoration;
    std::vector<Template> community;
    std::vector<Template> power;
    std::vector<Template> roads;

    /// The controller at the root of that hierarchy, else the one on "/Island", else null.
    static Harborview* Current(SceneObject& object);
    static Harborview* Current(const Component& component) { return Current(component.Object()); }
    /// "150.1.3 (Build 21832)"
    static std::string VersionString();
    /// What it reads of the city state, checked as the save file loads (see `StoredCheck`).
    static void CheckStored(StoredCheck& check, const StoredDictionary& city);

    std::vector<Template> AllBuildingTemplates() const;

    // Each of these shows the confirm bar.
    void StartBuilding(const Template& buildingTemplate);
    void StartMoving(SceneObject& building);
    void StartBuildingRoad(const Template& road);
    void StartDestroying();

    // The bar's buttons. True sends the screen back to the HUD, even while a popup has yet to settle the payment.
    bool FinishBuilding();
    bool CancelBuilding();
    bool FlipBuilding();

    /// Runs the game clock fast for that many game seconds.
    void StartSpeedup(double seconds);
    bool IsTimeSpeedupActive() const { return timeWarp != nullptr; }
    /// Exchange offices, then shops.
    static std::vector<MTRBuilding*> ProfitGeneratingBuildings();

    /// A showcase: places one of every building, free of charge, each with a way around it.
    void StartBuildScript();
    void StopBuildScript();

    /// Asks for a rating from level 7 on: a day after the last prompt, and then every eight days. Nothing starts it.
    static Routine RatingPopupRoutine();

    /// Also sets the time of the next reward for coming back.
    std::vector<PlannedNotification> GetNotifications() override;

    /// Must come after the saved city is placed.
    void OnFirstFrame() override;
    void OnLateFrame() override;
    void OnAppPause(bool paused) override;
    void OnAppQuit() override { Suspend(); }
    void TemplateRegistrationRequest(SceneObjectManager& registry) override;

private:
    void ApplyAudioSettings() const;
    void Suspend();
    void Resume();

    void SetupConfirmState(bool flip, const std::string& hintKey);
    void RemoveConfirmEventHandlers();
    void CancelWhatIsUnderWay();
    void PayForPreview(const MTRBuilding& building);
    void FinishDestroying();
    void PayForRocks(const std::vector<Ref<MTRScenery>>& rocks, const Currencies& price);

    Routine TimeSpeedUp();
    static void SaveProfitTimes();

    Ref<IsometricIsland> island;
    Ref<FiniteStateMachine> fsm;
    std::shared_ptr<TimeWarp> timeWarp;
    RoutineHandle buildScript;
    double _lastAutoSaveTime = 0;
};

} // namespace MTR
