/*
 * Keeps one promotion loaded ahead, and requests its popup when the scheduler asks and the
 * conditions hold. A draw starts in Init and again at each close; its answer fills `game`, which
 * the show check, the view and the store link all read. While `game` is null, a request to show
 * does nothing.
 */
#include "ui/promo/PromoPopupState.h"

#include "city/economy/MTRGameConstants.h"
#include "city/state/MTRGameState.h"
#include "engine/scene/Time.h"
#include "online/promo/OrvaneGamesPopupScheduler.h"
#include "ui/popups/PopupManager.h"
#include "ui/promo/PromoPopupView.h"

namespace MTR {
namespace {

constexpr int PerGameIntervalMinutes = 480;
constexpr TimeSpan TimeBetweenPopups{1, 0, 0};
constexpr double QuietSeconds = 60;
constexpr int LowestLevel = 8;

} // namespace

void PromoPopupState::Init() {
    PopupBaseState::Init();
    sceneStartTime = Time::Now();
    qrGames->InitialiseForDevice(MTRGameConstants::XSellAppId(), PerGameIntervalMinutes);
    PreloadPromo();

    OrvaneGamesPopupScheduler& scheduler = *OrvaneGamesPopupScheduler::Instance();
    scheduler.SetTimeBetweenPromoPopup(TimeBetweenPopups);
    scheduler.ShowPromoPopup.Add(this, &PromoPopupState::TryShowPromoPopup);
}

void PromoPopupState::Enter(State* oldState, bool openView) {
    PopupBaseState::Enter(oldState, openView);
    ViewAs<PromoPopupView>().SetPromoGame(game.get());
}

void PromoPopupState::ClosePopup(Action<> callback, bool animate, bool synchronous) {
    PopupBaseState::ClosePopup(std::move(callback), animate, synchronous);
    // Drops the game just shown, so the store link does nothing until the next draw has answered.
    PreloadPromo();
}

void PromoPopupState::OnRemoved() {
    // The scheduler may already be gone when this state is removed; then there is nothing to
    // unsubscribe from.
    if (auto* scheduler = OrvaneGamesPopupScheduler::InstanceIfAvailable())
        scheduler->ShowPromoPopup.Remove(this, &PromoPopupState::TryShowPromoPopup);
}

void PromoPopupState::PreloadPromo() {
    game = nullptr;
    qrGames->GetPromoItem({this, [this](std::shared_ptr<OrvaneGame> drawn) { game = std::move(drawn); }});
}

void PromoPopupState::TryShowPromoPopup() {
    MTRGameState* city = MTRGameState::InstanceIfAvailable();
    // Exactly 60 seconds after the start is still too early; level 8 is the first that passes.
    if (!game || Time::Now() - sceneStartTime <= QuietSeconds || !city || city->Level() < LowestLevel)
        return;
    PopupManager::Instance()->RequestPopup<PromoPopupState>();
    OrvaneGamesPopupScheduler::Instance()->DidShowPromo();
    qrGames->DidShowPromo(*game);
}

void PromoPopupState::OpenPromoInStore() {
    if (game)
        game->OpenInAppStore();
}

} // namespace MTR
