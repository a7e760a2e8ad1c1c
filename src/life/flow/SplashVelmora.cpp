/*
 * Starts loading the next scene on the first frame with its activation held, and releases it when
 * the splash has finished or the consent request is answered.
 */
#include "life/flow/SplashVelmora.h"

#include "engine/scene/Application.h"
#include "life/flow/SceneNames.h"

namespace MTR {

void SplashVelmora::OnFirstFrame() {
    StartLoadingNextScene();
    _loadingScreen->allowSceneActivation = false;
}

void SplashVelmora::StartLoadingNextScene() {
    _loadingScreen = Scenes::LoadInBackground(SceneNames::LoadingScreen);
}

void SplashVelmora::FinishedPlaying() {
    // Starts the load here if there is none yet, so that the release below has something to act
    // on.
    if (!_loadingScreen)
        StartLoadingNextScene();
    _loadingScreen->allowSceneActivation = true;
}

void SplashVelmora::ConsentRequestCallback(const std::string& message) {
    if (message == "cancelled")
        Application::Quit();
    else
        FinishedPlaying();
}

} // namespace MTR
