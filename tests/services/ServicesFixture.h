#pragma once

#include "core/interfaces/IGameInterface.h"
#include "core/interfaces/MultiplatformManager.h"
#include "engine/base/Event.h"
#include "support/EngineTest.h"

namespace Testing {

using Texts = std::vector<std::string>;

/// A game whose answers the test sets, and which notes what it is told to do.
class ScriptedGame : public KestrelEngine::IGameInterface {
public:
    KestrelEngine::DeviceFormFactor GetDeviceFormFactor() override { return GetNativeBindings().DeviceFormFactor(); }
    void TrackScreenView(const std::string& screen) override { told.push_back(screen); }
    void RegisterOnAppPauseHandler(Vantor::Action<bool> handler) override { Paused.Add(handler); }
    std::int64_t GetUserId() override { return -1; }
    bool IsWebServiceAvailable() override { return hasWebService; }
    void RegisterPullRequestCompletedHandler(Vantor::Action<> handler) override { Pulled.Add(handler); }
    Vantor::OrderedMap<std::string, std::string> GetServerSettings() override { return serverSettings; }
    void ForcePullRequest() override { told.push_back("pull"); }
    void MuteAudio() override { told.push_back("mute"); }
    void RestoreAudio() override { told.push_back("unmute"); }
    std::int64_t GetTotalMinutesPlayed() override { return minutesPlayed; }
    bool ShowAdInfoPopup() override { return told.push_back("info"), showsAdInfo; }
    void ShowFullscreenOverlay() override { told.push_back("overlay"); }
    void HideFullscreenOverlay() override { told.push_back("no overlay"); }
    void AddVideoWatched() override { told.push_back("watched"); }
    std::string GetCountryCode() override { return "NL"; }
    KestrelEngine::INativeBindings& GetNativeBindings() override {
        return KestrelEngine::MultiplatformManager::Instance().NativeBindings();
    }

    template <class Kind>
    void Provide(Kind& provider) {
        providers.emplace_back(typeid(Kind), &provider);
    }

    bool hasWebService = true;
    bool showsAdInfo = true;
    std::int64_t minutesPlayed = 0;
    Vantor::OrderedMap<std::string, std::string> serverSettings;
    Vantor::Event<bool> Paused;
    Vantor::Event<> Pulled;
    Texts told;

protected:
    std::vector<std::any> GetProvidersOf(std::type_index type) override;

private:
    std::vector<std::pair<std::type_index, std::any>> providers;
};

/// The device services on the desktop's stand-ins, without the rest of the game.
class ServicesTest : public EngineTest {
protected:
    ServicesTest() { Start(); }

    void Restart();
    /// The bridge calls since it was last asked, as `BridgeCall::ToString` writes them.
    Texts TakeCalls() { return std::exchange(calls, {}); }
    /// The scene object "Listener" notes the bridge messages it gets, as "method:text".
    Texts& ListenForMessages();

    std::shared_ptr<ScriptedGame> game = std::make_shared<ScriptedGame>();

private:
    void Start();

    Texts calls;
};

} // namespace Testing
