/*
 * Reads the game's content, registers what later loading depends on, then loads the splash scene.
 * A second function picks the closing message after a picture failure by whether the city was
 * saved.
 */
#include "app/Game.h"

#include "app/StoredReaders.h"
#include "app/catalogue/Catalogue.h"
#include "app/island/IslandScene.h"
#include "app/island/OnlineServices.h"
#include "app/island/WayTemplates.h"
#include "app/services/ServiceSetup.h"
#include "app/start/StartScenes.h"
#include "core/services/PersistentManager.h"
#include "core/storage/Storage.h"
#include "engine/text/Localization.h"
#include "life/flow/SceneNames.h"

namespace MTR {

void StartGame() {
    // Damaged content stops the start, before anything is shown or saved.
    Catalogue::Get();
    WayTemplates::Get();

    // The readers judge a save file as its tree loads, so they have to be in place before any of
    // the steps below can lead to a load.
    RegisterStoredReaders();
    ServiceSetup::BindPlatform();
    RegisterOnlineRecords();

    Scenes::Register(SceneNames::Splash, {StartScenes::BuildSplash});
    Scenes::Register(SceneNames::LoadingScreen, {StartScenes::BuildLoadingScreen});
    Scenes::Register(PersistentManager::SceneName, {ServiceSetup::AddPersistentServices});
    Scenes::Register(SceneNames::Island, IslandScene::Recipe());
    Scenes::Load(SceneNames::Splash);
}

std::string PictureFailedLine() {
    return Localization::Get(Storage::CitySaved() ? "picture_failed" : "picture_failed_kept");
}

} // namespace MTR
