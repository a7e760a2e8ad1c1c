/*
 * Lays the top board and the player's own rows out as one list with a hidden row between them.
 * `SetLeaderboard` stores both boards and works out whether the player is in the top one; notes,
 * row count and row contents all follow from that. `ItemCount` and `SetEntry` must agree on the
 * layout. A tab click goes to the state, which comes back through `SetLeaderboard`.
 */
#include "ui/social/LeaderboardsPopupView.h"

#include "engine/base/Format.h"
#include "online/account/IPlayernameController.h"
#include "online/social/MTROrvaneServices.h"
#include "ui/social/LeaderboardItem.h"
#include "ui/social/LeaderboardsPopupState.h"
#include "ui/social/OnlineNotices.h"

#include <algorithm>

namespace MTR {
namespace {

using Kestrel::Cloud::Leaderboard;

constexpr Color EvenStripe = Color::White().WithAlpha(0.2f);
constexpr Color OddStripe = Color::White().WithAlpha(0.05f);

// The selected tab is disabled, so it cannot be tapped again.
void ShowTab(ButtonWidget& tab, bool selected) {
    tab.SetEnabled(!selected);
    tab.SetNormalSprite(selected ? "skin/tab_selected" : "skin/tab");
}

} // namespace

void LeaderboardsPopupView::SetLeaderboard(Leaderboard top, Leaderboard personal) {
    SetButtonStates();
    _qagid = MTROrvaneServices::Instance()->Playernames->InstallUuid();
    _currentTop = std::move(top);
    _currentLocal = std::move(personal);
    // Has to be known before `UpdateNotes` and `ItemCount` run, as both read it. Players are
    // matched by install id, not by name.
    _isInTop = std::ranges::any_of(_currentTop->Records(),
                                   [this](const auto& entry) { return entry->InstallUuid() == _qagid; });
    UpdateNotes();
    recyclerView->Initialize(ItemCount(), {this, &LeaderboardsPopupView::SetEntry});
    // The list would centre a short board.
    recyclerView->SetScrollPosition(0);
}

void LeaderboardsPopupView::UpdateNotes() {
    const bool loggedIn = MTROrvaneServices::Instance()->IsLogedInAndLinked();
    const bool ranked = _isInTop || _currentLocal->Count() > 0;
    // Shown to players who are logged out, and to those logged in but on neither board. Only the
    // former get the button.
    footerTextLabel->Object().SetActive(!loggedIn || !ranked);
    footerTextLabel->SetKey(loggedIn ? "rank_not_processed" : "orvane.leaderboard.note");
    footerTextButton->SetEnabled(!loggedIn);

    emptyLabel->Object().SetActive(_currentTop->Count() == 0 && _currentLocal->Count() == 0);
    emptyLabel->SetKey(MTROrvaneServices::HasLeaderboardServer() ? "leaderboards_empty"
                                                                 : OnlineNotices::CannotConnectKey);
}

void LeaderboardsPopupView::SetCurrentIsCountry(bool isCountry) {
    _currentIsCountry = isCountry;
    SetButtonStates();
}

void LeaderboardsPopupView::SetButtonStates() {
    ShowTab(*globalButton, !_currentIsCountry);
    ShowTab(*localButton, _currentIsCountry);
}

int LeaderboardsPopupView::ItemCount() const {
    if (!_currentTop || !_currentLocal)
        return 0;
    const int ownRows = _currentLocal->Count() > 0 ? _currentLocal->Count() : _isInTop ? 0 : 1;
    return _currentTop->Count() + (ownRows > 0 ? 1 + ownRows : 0);
}

void LeaderboardsPopupView::SetEntry(SceneObject& go, int index) {
    if (!_currentTop || !_currentLocal) {
        Log::Error("LeaderboardView doesn't have _currentTop or _currentLocal");
        return;
    }
    if (index < 0 || index >= ItemCount()) {
        Log::Error(Format("Invalid index for leaderboard view: {0}", index));
        return;
    }

    // With 10 top entries, rows 0 to 9 are the top board, row 10 is the gap and row 11 shows own
    // entry 11 - 10 - 1 = 0.
    const int gap = _currentTop->Count();
    go.SetActive(index != gap);
    if (index == gap)
        return;

    auto& item = *go.GetComponent<LeaderboardItem>();
    const Leaderboard& board = index < gap ? *_currentTop : *_currentLocal;
    // Only the personal board can be empty here, since an index below the gap means that the top
    // board has entries.
    if (board.Count() == 0) {
        item.InitializeFake(selfColor);
        return;
    }
    const auto& entry = board.Records()[index < gap ? index : index - gap - 1];
    const Color stripe = index % 2 == 0 ? EvenStripe : OddStripe;
    item.Initialize(board, entry, entry->InstallUuid() == _qagid ? selfColor : stripe);
}

void LeaderboardsPopupView::OnGlobalClicked() {
    if (!_currentIsCountry)
        return;
    // `SetLeaderboard` still draws the old tab during this call; the next line corrects it.
    StateAs<LeaderboardsPopupState>().SwitchToGlobal();
    SetCurrentIsCountry(false);
}

void LeaderboardsPopupView::OnLocalClicked() {
    if (_currentIsCountry)
        return;
    StateAs<LeaderboardsPopupState>().SwitchToCountry();
    SetCurrentIsCountry(true);
}

void LeaderboardsPopupView::OnLoginClicked() {
    StateAs<LeaderboardsPopupState>().OpenLoginPopup();
}

} // namespace MTR
