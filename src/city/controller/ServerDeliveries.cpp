/*
 * Turns the end of a server request into what the player sees: an offer to update, and a popup for
 * currencies that are then paid to the city. Version and time of the last offer are kept in the
 * city state, so that it is not repeated with each answer.
 */
#include "city/controller/ServerDeliveries.h"

#include "city/buildings/InfoLines.h"
#include "city/economy/MTRGameConstants.h"
#include "city/state/MTRGameState.h"
#include "core/scheduling/Timing.h"
#include "core/settings/NativeGameVersion.h"
#include "online/web/MTRWebService.h"
#include "platform/Links.h"
#include "ui/popups/PopupManager.h"

namespace MTR::ServerDeliveries {
namespace {

constexpr double SecondsBetweenUpdatePopups = 2 * 86400;

void UpdateConfirmed() {
    Links::Open(MTRGameConstants::UpdateUrl());
}

void OfferUpdateIfDue() {
    MTRGameState& city = *MTRGameState::Instance();
    const std::string version = NativeGameVersion::BuiltInVersion;
    const double lastShown = city.Get(ShownUpdatePopupTimestampKey, 0.0);
    // The offer is held back only if it was last shown by this same version and less than two days
    // ago. After an update the stored version differs, so the next offer does not wait.
    if (city.GetValue(ShownUpdatePopupVersionKey) == StoredValue(version) &&
        Timing::UtcNow() - lastShown < SecondsBetweenUpdatePopups)
        return;
    // Noted before the player answers, so declining starts the two days just as accepting does.
    city.SetValue(ShownUpdatePopupVersionKey, version);
    city.SetValue(ShownUpdatePopupTimestampKey, Timing::UtcNow());
    PopupManager::Instance()->RequestGenericPopup("option_upgrade", Localized("update_available"),
                                                  Localized("update_older_version"), Localized("update_go"),
                                                  Localized("not_now"), UpdateConfirmed);
}

} // namespace

void PullRequestFinished(MTRWebService& server) {
    if (server.UpdateAvailable())
        OfferUpdateIfDue();
    if (!server.Undelivered().IsEmpty()) {
        // Cleared only after the payment, which reads the amount from the server object. Left
        // uncleared, it would be paid again after the next request.
        DeliverCurrencies(server.Undelivered());
        server.ClearUndelivered();
    }
}

void DeliverCurrencies(const Currencies& amount) {
    using namespace CurrencyNames;
    // It arrives when the server answers, whatever the player is doing.
    PopupManager::AsNews([&] {
        // Only XP without cash or gold gets the plain text. Cash or gold together with XP goes to
        // the reward popup, as does an amount with none of the three.
        if (amount.ContainsPositive(Cash) || amount.ContainsPositive(Gold) || !amount.ContainsPositive(XP))
            PopupManager::Instance()->ShowReceiveRewardPopup(amount);
        else
            PopupManager::Instance()->ShowInfoPopup(
                "", Localized("you_have_received", NumberText(amount.GetValue(XP)) + " XP"));
    });
    MTRGameState::Instance()->EarnCurrencies(amount);
}

} // namespace MTR::ServerDeliveries
