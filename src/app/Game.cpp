#include "app/Game.h"

#include "app/island/IslandScene.h"
#include "app/services/ServiceSetup.h"
#include "core/Namespaces.h"
#include "core/services/PersistentManager.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"

namespace MTR {

void StartGame() {
    ServiceSetup::BindPlatform();
    Scenes::Register(PersistentManager::SceneName, {ServiceSetup::AddPersistentServices});
    Scenes::Register("Splash", {[] { SceneObject::Create("Camera").AddComponent<Camera>(); }});
    Scenes::Register(IslandScene::Name, IslandScene::Recipe());
    Scenes::Load("Splash");
}

} // namespace MTR
