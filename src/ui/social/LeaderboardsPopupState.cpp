/*
 * Fetches the top board and the player's personal board for the chosen scope and hands both to the
 * view. Each request carries the city's current level, population and progress. The view keeps
 * track of which tab is selected.
 */
#include "ui/social/LeaderboardsPopupState.h"

#include "city/state/MTRGameState.h"
#include "engine/base/Format.h"
#include "engine/base/Math.h"
#include "online/leaderboards/ILeaderboardController.h"
#include "online/social/MTROrvaneServices.h"
#include "ui/popups/PopupManager.h"
#include "ui/social/LeaderboardsPopupView.h"
#include "ui/social/QRPLoginPopup.h"

namespace MTR {
namespace {

using BoardGetter = Kestrel::Cloud::Leaderboard (MTROrvaneServices::*)(int, int, int, int);

// Takes the getter as a member pointer, so all four boards get the same arguments. Progress is
// sent as whole percent: 0.574 becomes 57, which `LeaderboardItem` divides by 100 again.
Kestrel::Cloud::Leaderboard WithCurrentScores(BoardGetter board) {
    MTRGameState& city = *MTRGameState::Instance();
    const int progress = Math::RoundToInt(city.LevelProgress() * 100);
    return (MTROrvaneServices::Instance()->*board)(city.Level(), city.Population(), progress, 0);
}

} // namespace

void LeaderboardsPopupState::Enter(State* oldState) {
    PopupBaseState::Enter(oldState);
    // Goes first, because the view may still be set to the country tab and `SetLeaderboard` draws
    // the tabs from that flag.
    ViewAs<LeaderboardsPopupView>().SetCurrentIsCountry(false);
    SwitchToGlobal();
}

void LeaderboardsPopupState::SwitchToGlobal() {
    Log::Info(Format("My Rank from the server: {0}", MTROrvaneServices::Instance()->Leaderboards->GlobalRank()));
    const auto top = WithCurrentScores(&MTROrvaneServices::GetGlobalLeaderboard);
    ViewAs<LeaderboardsPopupView>().SetLeaderboard(top,
                                                   WithCurrentScores(&MTROrvaneServices::GetPersonalGlobalLeaderboard));
}

// Does not touch the tab flag. `OnLocalClicked` sets it after this returns.
void LeaderboardsPopupState::SwitchToCountry() {
    const auto top = WithCurrentScores(&MTROrvaneServices::GetCountryLeaderboard);
    ViewAs<LeaderboardsPopupView>().SetLeaderboard(
        top, WithCurrentScores(&MTROrvaneServices::GetPersonalCountryLeaderboard));
}

void LeaderboardsPopupState::OpenLoginPopup() {
    PopupManager::Instance()->RequestFirstPopup<QRPLoginPopupState>();
    ClosePopup();
}

} // namespace MTR
