#pragma once

#include "core/Namespaces.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scenes.h"

namespace MTR {

/// Loads the loading screen behind the splash, and lets it appear when the splash has played.
class SplashVelmora : public Component {
public:
    void OnFirstFrame() override;

    void StartLoadingNextScene();
    void FinishedPlaying();
    /// "cancelled" quits; any other answer goes on.
    void ConsentRequestCallback(const std::string& message);

private:
    std::shared_ptr<SceneLoad> _loadingScreen;
};

} // namespace MTR
