/*
 * Plays the game's screens through the names of their widgets, with a wait after each tap so that
 * the next step finds its popup open or gone.
 */
#include "ui/PlayerTest.h"

#include "city/buildings/MTRBuilding.h"
#include "ui/shop/ShopItem.h"

using namespace MTR;

namespace Testing {

// The green button answers the question that quitting the tutorial asks.
void PlayerTest::StartPlaying() {
    StartOnIsland();
    Tap("QuitTutorialButton");
    Tap("GreenButton");
    ChooseEnglish();
}

void PlayerTest::ChooseEnglish() {
    Tap("SettingsButton");
    Tap("LanguageButton");
    Tap("Language_English");
    CloseMessages();
}

void PlayerTest::Tap(const std::string& nameOrPath) {
    game->Tap(nameOrPath);
    // Long enough for a popup that closes and one that opens after it.
    game->Wait(0.5);
}

int PlayerTest::CloseMessages() {
    int closed = 0;
    for (; PopupManager::Instance()->PopupIsOpen(); ++closed) {
        game->Wait(0.3);
        // One that came up by itself takes no tap for a moment longer.
        game->WaitUntilTappable("Window/CloseButton", 1);
        Tap("Window/CloseButton");
    }
    return closed;
}

// Each listed card must hold a building, since std::get throws on a card with another kind of
// item.
SceneObject* PlayerTest::CardOf(const std::string& building) {
    for (ShopItem* card : SceneObject::FindAll<ShopItem>())
        if (std::get<Ref<MTRBuilding>>(card->Item)->Object().name == building)
            return &card->Object();
    return nullptr;
}

void PlayerTest::Choose(const std::string& category, const std::string& building) {
    Tap("ShopButton");
    Tap(category + "Button");
    game->Tap(*Ref<SceneObject>(CardOf(building)));
    game->Wait(0.3);
}

// Edits a copy of the whole balance and sets it back, so that currencies other than these two,
// such as XP, keep their amounts.
void PlayerTest::SetMoney(Decimal cash, Decimal gold) {
    Currencies balance = City().Balance();
    balance.SetValue("Cash", cash);
    balance.SetValue("Gold", gold);
    City().SetBalance(balance);
}

} // namespace Testing
