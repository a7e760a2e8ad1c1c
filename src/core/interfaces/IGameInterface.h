#pragma once

#include "core/Namespaces.h"
#include "core/interfaces/DeviceFormFactor.h"
#include "engine/base/Action.h"
#include "engine/base/OrderedMap.h"

#include <any>
#include <cstdint>
#include <string>
#include <typeindex>
#include <vector>

namespace KestrelEngine {

class INativeBindings;

/// The game as the library's advertising, tracking and settings code sees it. Found in the `ServiceLocator`.
class IGameInterface {
public:
    virtual ~IGameInterface() = default;

    /// The game's advertising providers or trackers of one kind. They last as long as the process.
    template <class T>
    std::vector<T*> GetProviders() {
        std::vector<T*> providers;
        for (const std::any& provider : GetProvidersOf(typeid(T)))
            providers.push_back(std::any_cast<T*>(provider));
        return providers;
    }

    virtual DeviceFormFactor GetDeviceFormFactor() = 0;
    virtual void TrackScreenView(const std::string& screen) = 0;
    /// The handler gets true at every pause and false at every resume.
    virtual void RegisterOnAppPauseHandler(Action<bool> handler) = 0;

    /// -1 when there is none.
    virtual std::int64_t GetUserId() = 0;
    virtual bool IsWebServiceAvailable() = 0;
    virtual void RegisterPullRequestCompletedHandler(Action<> handler) = 0;
    /// Empty without the web service.
    virtual OrderedMap<std::string, std::string> GetServerSettings() = 0;
    virtual void ForcePullRequest() = 0;

    virtual void MuteAudio() = 0;
    virtual void RestoreAudio() = 0;
    virtual std::int64_t GetTotalMinutesPlayed() = 0;
    /// True when the caller may go on to the advertisement.
    virtual bool ShowAdInfoPopup() = 0;
    virtual void ShowFullscreenOverlay() = 0;
    virtual void HideFullscreenOverlay() = 0;
    virtual void AddVideoWatched() = 0;

    virtual std::string GetCountryCode() = 0;
    virtual INativeBindings& GetNativeBindings() = 0;

protected:
    /// Each item holds a pointer to exactly the type asked for.
    virtual std::vector<std::any> GetProvidersOf(std::type_index type) = 0;
};

} // namespace KestrelEngine
