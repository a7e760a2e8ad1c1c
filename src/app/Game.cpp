#include "app/Game.h"

#include "app/island/IslandScene.h"
#include "app/island/OnlineServices.h"
#include "app/services/ServiceSetup.h"
#include "app/start/StartScenes.h"
#include "core/services/PersistentManager.h"
#include "life/flow/SceneNames.h"

namespace MTR {

void StartGame() {
    ServiceSetup::BindPlatform();
    RegisterOnlineRecords();

    Scenes::Register(SceneNames::Splash, {StartScenes::BuildSplash});
    Scenes::Register(SceneNames::LoadingScreen, {StartScenes::BuildLoadingScreen});
    Scenes::Register(PersistentManager::SceneName, {ServiceSetup::AddPersistentServices});
    Scenes::Register(SceneNames::Island, IslandScene::Recipe());
    Scenes::Load(SceneNames::Splash);
}

} // namespace MTR
