/*
 * Sells a time warp for gold. `Enter` picks the offer for the player's level and shows it,
 * `Confirm` spends the gold, and a successful answer starts the warp and closes the popup.
 */
#include "ui/progress/SpeedupPopup.h"

#include "city/controller/Harborview.h"
#include "city/economy/MTRVariables.h"
#include "city/state/MTRGameState.h"
#include "services/analytics/Trackers.h"
#include "ui/popups/FindOnIsland.h"

namespace MTR {
namespace {

struct Offer {
    int fromLevel;
    int gold;
    int minutes;
};

// In rising order of level, because the last match wins: level 45 gets 30 minutes for 3 gold.
// Without different settings each level gets the first offer.
constexpr Offer Offers[] = {{0, 2, 15}, {20, 2, 20}, {40, 3, 30}, {60, 4, 45}};

Offer OfferAt(int level) {
    Offer best = Offers[0];
    for (const Offer& offer : Offers)
        if (MTRVariables::AllowDifferentTimewarpSettings() && level >= offer.fromLevel)
            best = offer;
    return best;
}

} // namespace

void SpeedupPopupState::Init() {
    PopupBaseState::Init();
    gameState = FindOnIsland<MTRGameState>();
    island = FindOnIsland<Harborview>();
}

void SpeedupPopupState::Enter(State* oldState) {
    PopupBaseState::Enter(oldState);
    const Offer offer = OfferAt(gameState->Level());
    // Kept until the next `Enter`, so that the price charged is the one shown.
    cost = offer.gold;
    minutes = offer.minutes;
    ViewAs<SpeedupPopupView>().UpdateInfo(std::to_string(cost), TimeText());
}

void SpeedupPopupState::Confirm() {
    const auto onAnswer = [this](bool success, const Currencies&) {
        if (success)
            StartWarp();
    };
    gameState->SpendCurrencies(Currencies(CurrencyNames::Gold, cost), true, {this, onAnswer});
}

std::string SpeedupPopupState::TimeText() const {
    return std::to_string(minutes) + ":00";
}

void SpeedupPopupState::StartWarp() {
    Trackers::Instance().Track(MinGold("Timewarp", cost, TimeText()));
    // An offer of 15 minutes goes in as 900.
    island->StartSpeedup(minutes * 60.0);
    ClosePopup();
}

void SpeedupPopupView::UpdateInfo(const std::string& cost, const std::string& time) {
    CostLabel->SetText(cost);
    TimeLabel->SetText(time);
}

void SpeedupPopupView::OnConfirmClicked() {
    // A tap while the popup is closing must not buy again.
    if (!PopupState()->Closed())
        StateAs<SpeedupPopupState>().Confirm();
}

} // namespace MTR
