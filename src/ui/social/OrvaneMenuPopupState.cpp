/*
 * Runs the online menu: it shows the friend code and opens the popups behind the menu's entries.
 * If the web service has no user key yet, `Enter` subscribes to its pull requests, and the label
 * is updated as they complete or fail. The subscription ends when a key arrives or the menu is
 * left, whichever comes first. `_pullRequestHandlerRegistered` keeps adding and removing in step.
 */
#include "ui/social/OrvaneMenuPopupState.h"

#include "engine/text/Localization.h"
#include "engine/text/Markup.h"
#include "online/social/MTROrvaneServices.h"
#include "online/web/MTRWebService.h"
#include "ui/popups/GenericPopupState.h"
#include "ui/popups/PopupManager.h"
#include "ui/promo/OtherGamesPopupState.h"
#include "ui/social/OnlineNotices.h"
#include "ui/social/OrvaneMenuPopupView.h"
#include "ui/social/QRPLoginPopup.h"
#include "ui/social/SocialPopupState.h"

namespace MTR {
namespace {

// Turns the generic popup into the account page, with one button back to the menu and one to log
// out.
void ShowAccount(GenericPopupState& popup, MTROrvaneServices& social) {
    const std::string name = OnlineNotices::Shorten(social.GetPlayerName());
    const auto backToMenu = [] { PopupManager::Instance()->RequestFirstPopup<OrvaneMenuPopupState>(); };
    popup.UpdateInfo("VelmoraIcon", nullptr, Localization::Get("QRP_MENU_YOU"), name, Localization::Get("back"),
                     Localization::Get("settings_logout"), backToMenu,
                     {&social, &MTROrvaneServices::LogoutOrvanePlayer}, nullptr, true);
    // The name is escaped, so that brackets in it show as text and do not act as markup.
    popup.SetBodyMarkup("[b]" + Markup::Escape(name) + "[/b]");
}

} // namespace

void OrvaneMenuPopupState::Enter(State* oldState) {
    PopupBaseState::Enter(oldState);
    MTRWebService* webService = MTRWebService::InstanceIfAvailable();
    if (!webService)
        return;
    ShowFriendcode();
    // The flag is touched only if the key is empty. `exchange` returns its old value, so entering
    // again while still subscribed adds no second pair of handlers.
    if (webService->UserKey().empty() && !std::exchange(_pullRequestHandlerRegistered, true)) {
        webService->PullRequestCompleted.Add(this, &OrvaneMenuPopupState::OnPullRequestCompleted);
        webService->PullRequestFailed.Add(this, &OrvaneMenuPopupState::ShowFriendcode);
    }
}

void OrvaneMenuPopupState::Leave(State* newState) {
    PopupBaseState::Leave(newState);
    StopListening();
}

// A request may complete without bringing a key. The handlers then stay, to wait for the next one.
void OrvaneMenuPopupState::OnPullRequestCompleted() {
    const MTRWebService* webService = MTRWebService::InstanceIfAvailable();
    if (!webService || webService->UserKey().empty())
        return;
    ShowFriendcode();
    if (!_pullRequestHandlerRegistered)
        Log::Error("Pull request handler called, but not registered.");
    StopListening();
}

// Also the handler for failed requests. An empty key alone shows the loading text; the connection
// message needs the service to be unreachable as well.
void OrvaneMenuPopupState::ShowFriendcode() {
    const MTRWebService& webService = *MTRWebService::Instance();
    auto& view = ViewAs<OrvaneMenuPopupView>();
    if (webService.UserKey().empty() && webService.IsUnreachable())
        view.friendcodeLabel->SetKey(OnlineNotices::CannotConnectKey);
    else
        view.SetFriendcode(webService.UserKey());
}

void OrvaneMenuPopupState::StopListening() {
    MTRWebService* webService = MTRWebService::InstanceIfAvailable();
    // Clears the flag as it tests it, so `Leave` can call this again after a completed request has
    // already done so.
    if (!webService || !std::exchange(_pullRequestHandlerRegistered, false))
        return;
    webService->PullRequestCompleted.Remove(this, &OrvaneMenuPopupState::OnPullRequestCompleted);
    webService->PullRequestFailed.Remove(this, &OrvaneMenuPopupState::ShowFriendcode);
}

// Logged-in players with a linked account get the account page, others the login. In both cases
// this menu closes after the request.
void OrvaneMenuPopupState::OpenYouPopup() {
    MTROrvaneServices* social = MTROrvaneServices::InstanceIfAvailable();
    if (!social)
        return;
    if (social->IsLogedInAndLinked())
        PopupManager::Instance()->RequestFirstPopup<GenericPopupState>(
            {social, [social](GenericPopupState& popup) { ShowAccount(popup, *social); }});
    else
        PopupManager::Instance()->RequestFirstPopup<QRPLoginPopupState>();
    ClosePopup();
}

void OrvaneMenuPopupState::OpenFriendsPopup() {
    ComingSoon(Localization::Get("QRP_MENU_FRIENDS"));
}

void OrvaneMenuPopupState::OpenNewsletterPopup() {
    ComingSoon(Localization::Get("QRP_MENU_NEWSLETTER"));
}

void OrvaneMenuPopupState::OpenGiftsPopup() {
    PopupManager::Instance()->RequestFirstPopup<SocialPopupState>();
    ClosePopup();
}

void OrvaneMenuPopupState::OpenMoreGamesPopup() {
    PopupManager::Instance()->RequestFirstPopup<OtherGamesPopupState>();
    ClosePopup();
}

// Unlike the entries that open a popup of their own, this leaves the menu open.
void OrvaneMenuPopupState::ComingSoon(const std::string& title) {
    PopupManager::Instance()->ShowOrUpdateGenericPopup(rewardSpeedups, title, Localization::Get("orvane.coming"),
                                                       Localization::Get("ok"), "");
}

void OrvaneMenuPopupState::ShowFAQ() {
    // With an empty `faqURL` the player gets a message instead of a page.
    OnlineNotices::OpenLink(faqURL);
}

} // namespace MTR
