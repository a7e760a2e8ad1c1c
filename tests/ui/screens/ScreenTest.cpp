/*
 * Brings the real game to a known state before each test and gives tests short ways to tap, close
 * popups and place buildings. Each helper waits for the screen to settle, so a test can check the
 * result right after the call.
 */
#include "ui/screens/ScreenTest.h"

#include "life/settings/MTRSettings.h"
#include "life/tutorial/MTRTutorialManager.h"
#include "ui/language/Language.h"
#include "ui/popups/FindOnIsland.h"
#include "world/grid/SceneObjectManager.h"
#include "world/placement/Builder.h"

namespace Testing {

using namespace MTR;

void ScreenTest::SetUp() {
    StartOnIsland();
    MTRSettings::Instance().SetLanguage(Language::English);
    // Popups can come up both before and after the tutorial is ended, hence two rounds.
    DismissPopups();
    SceneObject::FindAll<MTRTutorialManager>().at(0)->QuitTutorial();
    DismissPopups();
}

std::string ScreenTest::Current() {
    return ClassName(typeid(*Popups().fsm->CurrentState.Get()));
}

void ScreenTest::Tap(const std::string& nameOrPath) {
    game->Tap(nameOrPath);
    Settle();
}

void ScreenTest::DismissPopups() {
    // Waiting first lets a popup that is about to open be closed too.
    Settle();
    while (Popups().PopupIsOpen())
        Popups().CloseRecursive();
}

MTRBuilding& ScreenTest::Place(const std::string& templateName) {
    Builder& builder = *FindOnIsland<Builder>();
    builder.BeginBuild(SceneObjectManager::Instance()->GetTemplateWithName(templateName));
    const Ref<GridTile> tile = builder.FinishBuild();
    DismissPopups();
    return *tile->Object().GetComponent<MTRBuilding>();
}

} // namespace Testing
