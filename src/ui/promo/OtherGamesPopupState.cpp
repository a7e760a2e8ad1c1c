/*
 * Asks for the list of games when the popup is set up and, once it arrives, fills the grid with an
 * entry for each game not yet installed.
 */
#include "ui/promo/OtherGamesPopupState.h"

#include "city/economy/MTRGameConstants.h"
#include "engine/base/Format.h"
#include "ui/promo/OtherGameItem.h"
#include "ui/promo/OtherGamesPopupView.h"

namespace MTR {
namespace {

constexpr int PerGameIntervalMinutes = 720;

} // namespace

void OtherGamesPopupState::Init() {
    PopupBaseState::Init();
    qrGames->InitialiseForDevice(MTRGameConstants::XSellAppId(), PerGameIntervalMinutes);
    qrGames->GetMoreGamesList(false, {this, &OtherGamesPopupState::PopulateGrid}, true);
}

void OtherGamesPopupState::PopulateGrid(const OrvaneGameList& games) {
    for (std::size_t index = 0; index < games.size(); ++index) {
        if (games[index]->IsInstalled)
            continue;
        SceneObject& entry = OtherGameItemTemplate.Instantiate(&Grid->Object());
        // The number is the place in the full list, so a skipped game leaves a gap, as in "00",
        // "02".
        entry.name = ToText(index, "D2");
        entry.GetComponent<OtherGameItem>()->Init(games[index]);
    }
    Grid->Reposition();

    auto& view = ViewAs<OtherGamesPopupView>();
    // The note also appears when each game in the list is installed.
    view.emptyNote->SetActive(Grid->Object().ChildCount() == 0);
    view.Scrollview->ResetPosition();
}

} // namespace MTR
