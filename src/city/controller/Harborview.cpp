/*
 * Brings the city up on the first frame, saves it at intervals, and saves it again whenever the
 * app pauses or quits. Pausing first settles a running time warp, so that the saved profit times
 * match it, and plans the reminders; resuming cancels those reminders and begins a new storage
 * session. A time warp runs as a routine with one step per frame, and timeWarp being set is what
 * marks it as active and keeps out a second one.
 */
#include "city/controller/Harborview.h"

#include "city/buildings/InfoLines.h"
#include "city/buildings/MTRCommercialBuilding.h"
#include "city/controller/RetentionReward.h"
#include "city/controller/ServerDeliveries.h"
#include "city/controller/TimeWarp.h"
#include "city/land/MTRExpansions.h"
#include "city/special/MTRCurrencyExchangeOffice.h"
#include "city/special/MTRTradingCenter.h"
#include "city/state/MTRGameState.h"
#include "core/interfaces/MultiplatformManager.h"
#include "core/scheduling/Scheduler.h"
#include "core/services/ServiceLocator.h"
#include "core/settings/NativeGameVersion.h"
#include "core/storage/Storage.h"
#include "core/storage/StoredCheck.h"
#include "engine/base/DeviceInfo.h"
#include "engine/base/Math.h"
#include "engine/scene/Time.h"
#include "life/settings/MTRAudioManager.h"
#include "life/settings/MTRSettings.h"
#include "online/web/MTRWebService.h"
#include "services/ads/CrashWatchingVideoManager.h"
#include "services/notifications/MTRLocalNotificationManager.h"
#include "ui/layout/SystemUIVisibilityUtil.h"
#include "ui/popups/PopupManager.h"
#include "world/grid/IsometricIsland.h"

namespace MTR {
namespace {

constexpr char PausedAtKey[] = "gamePausedAtTimestamp";
constexpr double VideoProviderDelay = 2;

constexpr int LeastShopsForReminder = 5;
constexpr int EarliestShopReminder = 300;
constexpr int ShopReminderDelay = 60;
constexpr int SpecialReminderDelay = 5;

Routine InitVideoProviders() {
    co_yield WaitForSeconds(VideoProviderDelay);
    CrashWatchingVideoManager::Instance().InitProviders();
}

Routine HideSpinner() {
    // Goes on a frame later, so the spinner still covers the rest of OnFirstFrame, including the
    // loading of values from the buildings.
    co_yield NextFrame;
    MultiplatformManager::Instance().NativeBindings().HideSpinner();
}

// Plans a single reminder for all shops, timed by the longest wait so that the others are ready by
// then too. At 600 seconds it comes after 660; at 100 the sum of 160 is raised to the floor of
// 300. Previews do not count towards the five shops needed, and with no wait left nothing is
// planned.
void RemindOfShops(std::vector<PlannedNotification>& reminders) {
    int shops = 0;
    int longestWait = 0;
    for (const MTRCommercialBuilding* shop : SceneObject::FindAll<MTRCommercialBuilding>()) {
        shops += shop->state() != BuildingState::Preview;
        longestWait = std::max(longestWait, shop->ProfitTimeLeft());
    }
    if (longestWait > 0 && shops >= LeastShopsForReminder)
        reminders.emplace_back(std::max(EarliestShopReminder, longestWait + ShopReminderDelay),
                               Localized("notification_commercial_buildings_ready"), false);
}

// Until it is activated, each of these buildings is timed by its upgrade; an activated exchange
// office is timed by the exchange under way, if there is one. With 90 seconds left the reminder
// comes after 95, and with none left there is no reminder.
void RemindOfSpecials(std::vector<PlannedNotification>& reminders) {
    const auto remind = [&](double secondsLeft, const std::string& key) {
        if (const int seconds = Math::ToInt(secondsLeft); seconds > 0)
            reminders.emplace_back(seconds + SpecialReminderDelay, Localized(key), false);
    };
    if (const auto* center = MagicalReference<MTRTradingCenter>().reference(); center && !center->Activated())
        remind(center->UpgradeTimeLeft(), "trading_center_ready");
    if (const auto* office = MagicalReference<MTRCurrencyExchangeOffice>().reference()) {
        if (!office->Activated())
            remind(office->UpgradeTimeLeft(), "exchange_office_ready");
        else if (office->IsExchanging())
            remind(office->ExchangeTimeLeft(), "exchange_office_gold_ready");
    }
}

} // namespace

Harborview* Harborview::Current(SceneObject& object) {
    if (auto* controller = object.Root().GetComponent<Harborview>())
        return controller;
    const SceneObject* root = SceneObject::Find("/Island");
    return root ? root->GetComponent<Harborview>() : nullptr;
}

std::string Harborview::VersionString() {
    return Format("{0} ({1}Build {2})", NativeGameVersion::Version(),
                  DeviceInfo::Current().isDevelopmentBuild ? "Debug " : "", NativeGameVersion::Build());
}

std::vector<Template> Harborview::AllBuildingTemplates() const {
    std::vector<Template> all;
    // Roads are not among these, which is why TemplateRegistrationRequest registers them
    // separately. The build script puts up the buildings in this order.
    for (const auto* kind : {&power, &decoration, &residential, &community, &commercial})
        all.insert(all.end(), kind->begin(), kind->end());
    return all;
}

void Harborview::TemplateRegistrationRequest(SceneObjectManager& registry) {
    for (const Template& building : AllBuildingTemplates())
        registry.Register(building);
    for (const Template& road : roads)
        registry.Register(road);
}

void Harborview::OnFirstFrame() {
    const SceneObject* screens = SceneObject::Find("/GUI/FSM");
    fsm = screens ? screens->GetComponent<FiniteStateMachine>() : nullptr;
    if (!fsm)
        Log::Error("Cannot find FSM");
    ServiceLocator::RegistorServiceObject<Scheduler>(Scheduler::Instance());
    ApplyAudioSettings();

    island = Object().GetComponent<IsometricIsland>();
    // Without the island there is no way to the game state, so everything after this is skipped. A
    // missing FSM, expansions component or web service is only logged, and the start goes on.
    if (!island)
        return Log::Error("Cannot find IsometricIsland component");
    if (!Object().GetComponent<MTRExpansions>())
        Log::Error("Cannot find MTRExpansions component");
    if (MTRWebService* server = MTRWebService::InstanceIfAvailable())
        server->PullRequestCompleted.Add(this, [server] { ServerDeliveries::PullRequestFinished(*server); });
    else
        Log::Error("Cannot find Web Service");
    auto* city = island->gameState<MTRGameState>();
    if (!city)
        return Log::Error("Cannot find Game State");

    // Written as a 64-bit integer because CheckStored expects that type under this key when the
    // file is next loaded.
    city->SetValue(PausedAtKey, std::int64_t(0));
    StartRoutine(InitVideoProviders());
    StartRoutine(HideSpinner());
    // Buildings such as houses restore their own counts without reporting them to the city, so the
    // city takes its values from them here. They must all be in place by now.
    city->LoadValuesFromBuildings();
    // Starts the autosave interval now, so the first save by OnLateFrame comes a full 60 seconds
    // from here.
    _lastAutoSaveTime = Time::Real();
    MTRLocalNotificationManager::Instance()->HasNotification(this);
}

void Harborview::ApplyAudioSettings() const {
    MTRAudioManager* audio = MTRAudioManager::InstanceIfAvailable();
    if (!audio)
        return Log::Error("Cannot find AudioManager");
    audio->EnableMusic(MTRSettings::Instance().MusicEnabled());
    audio->EnableSFX(MTRSettings::Instance().SoundEffectsEnabled());
}

void Harborview::OnLateFrame() {
    if (Time::Real() - _lastAutoSaveTime < AutoSaveInterval)
        return;
    // Stamped before saving, so the time a save takes does not lengthen the interval.
    _lastAutoSaveTime = Time::Real();
    Storage::SaveAll();
}

void Harborview::OnAppPause(bool paused) {
    if (paused)
        Suspend();
    else
        Resume();
}

void Harborview::Suspend() {
    // Order matters: the warp is settled, then the profit times are written, and only then does
    // SaveAll run, so that the file holds the times as the warp left them. timeWarp stays set, and
    // TimeSpeedUp clears it once it runs again and finds no step left.
    if (timeWarp) {
        timeWarp->Settle();
        SaveProfitTimes();
    }
    // The city is saved whatever becomes of the reminders.
    Log::Guarded([] { MTRLocalNotificationManager::Instance()->SetNotifications(); });
    Storage::SaveAll();
}

void Harborview::CheckStored(StoredCheck& check, const StoredDictionary& city) {
    check.Expect<std::int64_t>(city, PausedAtKey);
}

void Harborview::Resume() {
    RetentionReward::PayIfDue();
    MTRGameState::Instance()->SetValue(PausedAtKey, std::int64_t(0));
    SystemUIVisibilityUtil::FixSystemUIVisibility();
    // The player is back, so the reminders planned in Suspend would only announce what can be seen
    // in the city.
    MTRLocalNotificationManager::Instance()->CancelAllNotifications();
    Storage::NewSession();
}

std::vector<PlannedNotification> Harborview::GetNotifications() {
    std::vector<PlannedNotification> reminders;
    RemindOfShops(reminders);
    RetentionReward::PlanNext();
    RemindOfSpecials(reminders);
    return reminders;
}

void Harborview::StartSpeedup(double seconds) {
    // A second request during a warp is dropped, neither queued nor added to the first.
    if (timeWarp)
        return Log::Warning("Cannot StartSpeedup when timeSpeedupActive.");
    // Must be set before the routine starts, since TimeSpeedUp dereferences it in its first line.
    timeWarp = std::make_shared<TimeWarp>(seconds);
    StartRoutine(TimeSpeedUp());
}

Routine Harborview::TimeSpeedUp() {
    while (timeWarp->Step())
        co_yield NextFrame;
    SaveProfitTimes();
    // Takes the warp out of the member, which ends IsTimeSpeedupActive before the popup is
    // requested. A warp of 3600 seconds is shown as 60:00.
    const int minutes = Math::ToInt(std::exchange(timeWarp, nullptr)->Seconds() / 60);
    PopupManager::Instance()->RequestGenericPopup(
        "reward_speedups", "", Format("{0} ({1}:00)", Localized("timewarp_executed"), minutes), Localized("ok"), "");
}

void Harborview::SaveProfitTimes() {
    // They are stored as times of the real clock, which a warp leaves behind.
    for (const MTRBuilding* building : ProfitGeneratingBuildings())
        if (building->state() != BuildingState::Preview)
            building->Object().GetComponent<Serializing>()->Serialize();
}

std::vector<MTRBuilding*> Harborview::ProfitGeneratingBuildings() {
    std::vector<MTRBuilding*> buildings;
    std::ranges::copy(SceneObject::FindAll<MTRCurrencyExchangeOffice>(), std::back_inserter(buildings));
    std::ranges::copy(SceneObject::FindAll<MTRCommercialBuilding>(), std::back_inserter(buildings));
    // A building being demolished may still be found until it is gone; without this,
    // SaveProfitTimes would serialize it once more.
    std::erase_if(buildings, [](const MTRBuilding* building) { return building->Object().IsBeingDestroyed(); });
    return buildings;
}

} // namespace MTR
