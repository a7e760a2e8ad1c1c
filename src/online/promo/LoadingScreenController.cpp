/*
 * Requests the promoted games, installed ones and icons included, and builds one list item for
 * each. `Initialise` has to set up the source before it asks for the list.
 */
#include "online/promo/LoadingScreenController.h"

#include "online/promo/MoreGamesIcon.h"

namespace MTR {
namespace {

constexpr int PerGameIntervalMinutes = 720;

} // namespace

void LoadingScreenController::Initialise(const std::string& gameId) {
    moreGames->InitialiseForDevice(gameId, PerGameIntervalMinutes);
    moreGames->GetMoreGamesList(true, {this, &LoadingScreenController::Show}, true);
}

void LoadingScreenController::Show(const OrvaneGameList& items) {
    root->SetActive(!items.empty());
    if (items.empty())
        return;
    for (const auto& game : items) {
        SceneObject& item = itemTemplate.Instantiate(&grid->Object());
        item.name = game->displayName;
        item.GetComponent<MoreGamesIcon>()->Init(game);
    }
    // The items must all exist before the grid places them, and the scroll position is reset after
    // that.
    grid->Reposition();
    scrollView->ResetPosition();
}

} // namespace MTR
