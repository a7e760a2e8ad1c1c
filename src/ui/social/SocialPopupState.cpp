/*
 * Runs the popup that shows the friend code and redeems codes. `Enter` shows the code if the web
 * service has it, and otherwise listens for a pull request that ends in `UpdateView` or
 * `ShowCannotConnect`. Redeeming is a separate routine whose answer is either a known refusal or
 * currencies to pay out. `redeeming` outlives a closed popup, so the routine and `Enter` both use
 * it to decide whether input is open.
 */
#include "ui/social/SocialPopupState.h"

#include "city/economy/MTRGameConstants.h"
#include "city/state/MTRGameState.h"
#include "engine/base/Strings.h"
#include "engine/text/Localization.h"
#include "online/web/MTRWebService.h"
#include "ui/popups/PopupManager.h"
#include "ui/social/OnlineNotices.h"
#include "ui/social/SocialPopupView.h"

namespace MTR {
namespace {

// Pairs a server answer, matched in full, with the text shown for it: "GIFTCODE_EXPIRED" closes
// the popup with "social_code_expired".
struct Refusal {
    std::string_view answer;
    const char* messageKey;
};

constexpr Refusal Refusals[] = {
    {"FRIENDCODE_ALREADY_USED", "social_code_already_used_friendcode"},
    {"FRIENDCODE_LIMIT_REACHED", "social_code_maximum_reached"},
    {"GIFTCODE_ALREADY_USED", "social_code_already_used_giftcode"},
    {"GIFTCODE_EXPIRED", "social_code_expired"},
    {"UNKNOWN_CODE", "social_code_unknown"},
};

} // namespace

void SocialPopupState::Init() {
    PopupBaseState::Init();
    webService = MTRWebService::Instance();
}

void SocialPopupState::Enter(State* oldState) {
    PopupBaseState::Enter(oldState);
    auto& view = ViewAs<SocialPopupView>();
    // A request from an earlier visit may still be running; input then stays off until its routine
    // ends.
    view.SetInputEnabled(!redeeming);
    view.offlineNote->SetActive(!MTRWebService::HasServer());

    if (webService && !webService->UserKey().empty()) {
        UpdateView();
    } else if (!MTRWebService::HasServer()) {
        ShowCannotConnect();
    } else {
        view.SetFriendCode(Localization::Get("social_loading"));
        if (!webService)
            return;
        // Entering again without having left would otherwise add the handlers twice. They are
        // added before the pull starts, so that its result cannot be missed.
        StopListening();
        webService->PullRequestCompleted.Add(this, &SocialPopupState::UpdateView);
        webService->PullRequestFailed.Add(this, &SocialPopupState::ShowCannotConnect);
        webService->ForcePullRequest();
    }
}

void SocialPopupState::Leave(State* newState) {
    PopupBaseState::Leave(newState);
    // The base updates `_isInState` first; while it is still set, the popup keeps waiting for its
    // code.
    if (!_isInState)
        StopListening();
}

void SocialPopupState::UpdateView() {
    // A pull may complete without bringing a key; the handlers then stay, so a later one can still
    // fill in the code.
    if (!webService || webService->UserKey().empty())
        return;
    auto& view = ViewAs<SocialPopupView>();
    view.SetFriendCode(webService->UserKey());
    view.offlineNote->SetActive(!MTRWebService::HasServer());
    StopListening();
}

// Keeps listening, so a later successful pull replaces this text and `UpdateView` sets the note
// anew.
void SocialPopupState::ShowCannotConnect() {
    auto& view = ViewAs<SocialPopupView>();
    view.SetFriendCode(Localization::Get("social_code_unavailable"));
    view.offlineNote->SetActive(true);
}

void SocialPopupState::StopListening() {
    if (!webService)
        return;
    webService->PullRequestCompleted.Remove(this, &SocialPopupState::UpdateView);
    webService->PullRequestFailed.Remove(this, &SocialPopupState::ShowCannotConnect);
}

// Surrounding blanks do not count: " ABC " is sent as "ABC", and blanks alone send nothing. A
// second code is ignored while one is under way.
void SocialPopupState::RedeemCode(const std::string& code) {
    const std::string trimmed = Strings::Trim(code);
    if (!webService)
        Log::Warning("Cannot redeem code: null web service");
    else if (!trimmed.empty() && !redeeming)
        StartRoutine(RedeemRoutine(trimmed));
}

// Owns its copy of the code, as the trimmed string in `RedeemCode` is gone before the answer
// comes.
Routine SocialPopupState::RedeemRoutine(std::string code) {
    redeeming = true;
    DisableInput();
    const auto request = webService->RedeemCode(code);
    co_yield request;
    redeeming = false;

    if (request->HasError()) {
        // Without a server a failure is expected and only worth a warning.
        Log::Write(MTRWebService::HasServer() ? LogType::Error : LogType::Warning,
                   "Redeem code error: " + request->Error());
        CloseWithPopup(Localization::Get("social_code_error"));
    } else {
        HandleRedeemAnswer(request->Text());
    }
    EnableInput();
}

void SocialPopupState::HandleRedeemAnswer(const std::string& answer) {
    // Refusals are compared first, so that only other answers are parsed as currencies.
    for (const Refusal& refusal : Refusals) {
        if (answer == refusal.answer) {
            CloseWithPopup(Localization::Get(refusal.messageKey));
            return;
        }
    }
    const Currencies reward = MTRWebService::ParseCurrencies(answer);
    if (reward.IsEmpty()) {
        Log::Warning("Result did not have currencies: '" + OnlineNotices::Shorten(answer) + "'");
        return;
    }
    // Paid out before closing; the reward popup only shows what was earned.
    MTRGameState::Instance()->EarnCurrencies(reward);
    CloseWithRewardPopup(reward);
}

void SocialPopupState::DisableInput() {
    ViewAs<SocialPopupView>().SetInputEnabled(false);
}

void SocialPopupState::EnableInput() {
    // The routine can end after the popup was left, when the view must not be touched.
    if (_isInState)
        ViewAs<SocialPopupView>().SetInputEnabled(true);
}

void SocialPopupState::CloseWithRewardPopup(const Currencies& reward) {
    // Captures a copy, because the caller's reward is a local of `HandleRedeemAnswer`.
    ClosePopup([reward] { PopupManager::Instance()->ShowReceiveRewardPopup(reward); });
}

void SocialPopupState::OpenFacebook() {
    OnlineNotices::OpenLink(MTRGameConstants::FacebookUrl());
}

void SocialPopupState::OpenTwitter() {
    OnlineNotices::OpenLink(MTRGameConstants::TwitterUrl());
}

} // namespace MTR
