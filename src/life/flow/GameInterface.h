#pragma once

#include "core/interfaces/IAppInfo.h"
#include "core/interfaces/IGameInterface.h"
#include "core/services/Singleton.h"

namespace Kestrel::Core {
class ApplicationPauseListener;
}

namespace MTR {

/// How the library reaches the game. It binds itself as both services when it is made, and falls back on stored values
/// while the island's components do not exist.
class GameInterface : public Singleton<GameInterface>, public Trackable, public IGameInterface, public IAppInfo {
public:
    static constexpr bool IsChineseBuild = false;
    static constexpr bool IsIOSBuild = false;

    GameInterface();

    std::string GetApplicationId() override;
    std::string GetApplicationUrlScheme() override { return "mtr2free"; }
    std::string GetApplicationVersion() override { return "150.1.3"; }
    int GetApplicationBuildNumber() override { return 21832; }

    DeviceFormFactor GetDeviceFormFactor() override;
    void TrackScreenView(const std::string& screen) override;
    void RegisterOnAppPauseHandler(Action<bool> handler) override;

    std::int64_t GetUserId() override;
    /// Empty when there is none.
    std::string GetUserKey();
    bool IsWebServiceAvailable() override;
    void RegisterPullRequestCompletedHandler(Action<> handler) override;
    OrderedMap<std::string, std::string> GetServerSettings() override;
    void ForcePullRequest() override;

    void MuteAudio() override;
    void RestoreAudio() override;
    std::int64_t GetTotalMinutesPlayed() override;
    bool ShowAdInfoPopup() override { return true; }
    void ShowFullscreenOverlay() override;
    void HideFullscreenOverlay() override;
    void AddVideoWatched() override;

    std::string GetCountryCode() override;
    INativeBindings& GetNativeBindings() override;

protected:
    std::vector<std::any> GetProvidersOf(std::type_index type) override;

private:
    Ref<ApplicationPauseListener> _listener;
};

} // namespace MTR
