/*
 * Answers the library's questions about the game by passing calls on to the managers that know.
 * Some of those may not exist at the time, and the calls then differ: the user's identity and the
 * minutes played come from storage, web service requests log a warning, and audio calls are
 * dropped silently. Pause handlers share one listener, which is made at the first registration.
 */
#include "life/flow/GameInterface.h"

#include "city/economy/MTRGameConstants.h"
#include "city/state/MTRGameState.h"
#include "core/interfaces/MultiplatformManager.h"
#include "core/services/ServiceLocator.h"
#include "core/storage/Storage.h"
#include "core/util/ApplicationPauseListener.h"
#include "engine/base/Strings.h"
#include "life/flow/MTRLoadingScreen.h"
#include "life/settings/MTRAudioManager.h"
#include "online/web/MTRWebService.h"
#include "services/ads/AdMobProvider.h"
#include "services/ads/VideoRewards2Manager.h"
#include "services/analytics/GameEvents.h"
#include "services/analytics/GoogleAnalytics.h"
#include "services/analytics/Trackers.h"
#include "ui/popups/PopupManager.h"

namespace MTR {
namespace {

/// Null, with a warning, when there is none.
MTRWebService* WebServiceFor(const std::string& operation) {
    // Only warns; the null comes from the return below, so callers have to test the result.
    if (!MTRWebService::IsAvailable())
        Log::Warning("GameInterface." + operation + ": no MTRWebService instance available.");
    return MTRWebService::InstanceIfAvailable();
}

std::string StoredPlayerText(const std::string& key) {
    return Storage::Get(StorageLifecycle::Player).Root().Get(key).ToString();
}

} // namespace

GameInterface::GameInterface() {
    ServiceLocator::RegistorServiceObject<IGameInterface>(this);
    ServiceLocator::RegistorServiceObject<IAppInfo>(this);
}

std::string GameInterface::GetApplicationId() {
    return MTRGameConstants::XSellAppId();
}

// A std::any gives back only the exact type it was made from, so each provider is cast to its
// interface pointer first; without the cast, a caller asking for the interface would not find it.
// Other types get an empty list.
std::vector<std::any> GameInterface::GetProvidersOf(std::type_index type) {
    if (type == typeid(IInterstitialProvider))
        return {static_cast<IInterstitialProvider*>(&AdMobProvider::Instance())};
    if (type == typeid(ITracker))
        return {static_cast<ITracker*>(&GoogleAnalytics::Instance())};
    return {};
}

DeviceFormFactor GameInterface::GetDeviceFormFactor() {
    return GetNativeBindings().DeviceFormFactor();
}

void GameInterface::TrackScreenView(const std::string& screen) {
    Trackers::Instance().Track(ScreenView(screen));
}

void GameInterface::RegisterOnAppPauseHandler(Action<bool> handler) {
    // Made once and kept across scenes, so that handlers registered in one scene still hear of
    // pauses in the next.
    if (!_listener) {
        SceneObject& holder = SceneObject::Create("OnApplicationPauseListener");
        _listener = holder.AddComponent<ApplicationPauseListener>();
        holder.KeepAcrossScenes();
    }
    _listener->applicationPauseEvent.Add(std::move(handler));
}

std::int64_t GameInterface::GetUserId() {
    // No warning here, as there is a fallback: the stored text is parsed, and one that does not
    // parse gives -1.
    if (MTRWebService* webService = MTRWebService::InstanceIfAvailable())
        return webService->UserId();
    return Strings::TryParseInt64(StoredPlayerText("userId")).value_or(-1);
}

std::string GameInterface::GetUserKey() {
    MTRWebService* webService = MTRWebService::InstanceIfAvailable();
    return webService ? webService->UserKey() : StoredPlayerText("userKey");
}

bool GameInterface::IsWebServiceAvailable() {
    return MTRWebService::IsAvailable();
}

void GameInterface::RegisterPullRequestCompletedHandler(Action<> handler) {
    // Without the service the handler is dropped, not kept for later, so the caller has to
    // register again once there is one.
    if (MTRWebService* webService = WebServiceFor("RegisterPullRequestCompletedHandler"))
        webService->PullRequestCompleted.Add(std::move(handler));
}

OrderedMap<std::string, std::string> GameInterface::GetServerSettings() {
    MTRWebService* webService = WebServiceFor("GetServerSettings");
    return webService ? webService->Properties() : MTRWebService::PropertyMap();
}

void GameInterface::ForcePullRequest() {
    if (MTRWebService* webService = WebServiceFor("ForcePullRequest"))
        webService->ForcePullRequest();
}

// Nothing remembers the call when there is no audio manager: one made later is not muted on its
// account.
void GameInterface::MuteAudio() {
    if (MTRAudioManager* audio = MTRAudioManager::InstanceIfAvailable())
        audio->Mute();
}

void GameInterface::RestoreAudio() {
    if (MTRAudioManager* audio = MTRAudioManager::InstanceIfAvailable())
        audio->Unmute();
}

std::int64_t GameInterface::GetTotalMinutesPlayed() {
    // The running city is asked first; without it the stored count is read, with 0 as the default.
    if (MTRGameState* city = MTRGameState::InstanceIfAvailable())
        return city->TotalMinutesPlayed();
    return MTRGameState::PeekValue<std::int64_t>(MTRGameState::TotalMinutesPlayedKey, 0);
}

void GameInterface::ShowFullscreenOverlay() {
    for (MTRLoadingScreen* screen : SceneObject::FindAll<MTRLoadingScreen>())
        screen->ShowOverlay();
    for (PopupManager* popups : SceneObject::FindAll<PopupManager>())
        popups->ShowOverlay();
}

// Searches afresh instead of using what ShowFullscreenOverlay found, so a screen made in between
// may be told to hide an overlay it never showed.
void GameInterface::HideFullscreenOverlay() {
    for (MTRLoadingScreen* screen : SceneObject::FindAll<MTRLoadingScreen>())
        screen->HideOverlay();
    for (PopupManager* popups : SceneObject::FindAll<PopupManager>())
        popups->HideOverlay();
}

void GameInterface::AddVideoWatched() {
    VideoRewards2Manager::Instance().OnVideoWatched();
}

std::string GameInterface::GetCountryCode() {
    return GetNativeBindings().CountryCode();
}

INativeBindings& GameInterface::GetNativeBindings() {
    return MultiplatformManager::Instance().NativeBindings();
}

} // namespace MTR
