/*
 * Gates and runs the attempts to ask the player for a store rating. A server event token sets a
 * stored flag; a later NotifyInterestingEvent weighs that flag against the last showing, the
 * session length and the reviewed build, then starts a routine that waits for a convenient moment
 * and has the subclass show the popup. The answer returns to HandleRatingRequestAnswer, which
 * clears the flag or opens the rating screen and records the build. What must outlast a run sits
 * in the player's stored tree, which the setters change without asking for a save.
 */
#include "services/rating/RatingRequestManager.h"

#include "core/interfaces/INativeBindings.h"
#include "core/services/Messenger.h"
#include "core/storage/Storage.h"
#include "core/storage/StoredCheck.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Time.h"
#include "online/web/CorvidServerEventHandler.h"

namespace KestrelEngine {
namespace {

StoredDictionary Stored() {
    return Storage::Get(RatingRequestManager::LocalStorageLifecycle).Root();
}

} // namespace

RatingRequestManager::RatingRequestManager(Component& anyMB, INativeBindings& nativeBindings,
                                           std::shared_ptr<Messenger> messenger, std::string appID, int buildVersion)
    : _anyMB(anyMB), _nativeBindings(nativeBindings), _messenger(std::move(messenger)), _appID(std::move(appID)),
      _buildVersion(buildVersion) {
    MTR::CorvidServerEventHandler::RecievedNewNonRegisteredEventToken().Add(
        this, &RatingRequestManager::HandleRecievedNewEventToken);
}

void RatingRequestManager::CheckStored(StoredCheck& check, const StoredDictionary& root) {
    // A time that does not parse counts as never shown.
    check.Expect<std::string>(root, LastShownKey);
    for (const char* key : {UserInterestingForReviewKey, NewAdjustEventAfterLastReviewRequestKey})
        check.Expect<bool>(root, key);
    check.Expect<int>(root, LastVersionReviewedKey);
}

void RatingRequestManager::NotifyInterestingEvent() {
    // The conditions are tested here only, not again after the routine's waits.
    if (_attemptStranded || (_getRatedRoutine && _getRatedRoutine->IsRunning()) || !MayShowReviewPopup())
        return;
    if (_anyMB) {
        _getRatedRoutine = _anyMB->StartRoutine(TryGetRatedRoutine());
    } else {
        Log::Error("Component has been destroyed, cannot start RatedRoutine");
        // Stops later calls at the first test above, so a repeating caller does not log this error
        // each time.
        _attemptStranded = true;
    }
}

DateTime RatingRequestManager::LastShown() const {
    return DateTime::TryParse(Stored().Get(LastShownKey, "")).value_or(DateTime());
}

void RatingRequestManager::SetLastShown(DateTime time) {
    Stored().Set(LastShownKey, time.ToString());
}

bool RatingRequestManager::UserInterestingForReview() const {
    return Stored().Get(UserInterestingForReviewKey, false);
}

void RatingRequestManager::SetUserInterestingForReview(bool interesting) {
    Stored().Set(UserInterestingForReviewKey, interesting);
}

int RatingRequestManager::LastVersionReviewed() const {
    return Stored().Get(LastVersionReviewedKey, 0);
}

void RatingRequestManager::SetLastVersionReviewed(int build) {
    // 0 reads back as never reviewed, so UserHasReviewed needs a build number other than 0.
    Stored().Set(LastVersionReviewedKey, build);
}

bool RatingRequestManager::NewAdjustEventAfterLastReviewRequest() const {
    return Stored().Get(NewAdjustEventAfterLastReviewRequestKey, false);
}

void RatingRequestManager::SetNewAdjustEventAfterLastReviewRequest(bool happened) {
    Stored().Set(NewAdjustEventAfterLastReviewRequestKey, happened);
}

bool RatingRequestManager::MayShowReviewPopup() const {
    return UserInterestingForReview() && !ReviewPopupHasBeenShownLately() && UserSessionLongEnough() &&
           !UserHasReviewed();
}

bool RatingRequestManager::ReviewPopupHasBeenShownLately() const {
    // Shown on a Monday at 10:00 UTC, the popup is held back until 10:00 the next Monday. Never
    // shown reads as the year 1, which is long past.
    return DateTime::UtcNow() < LastShown().AddDays(DaysAfterRatingDismissalToShowNewPopup);
}

bool RatingRequestManager::UserSessionLongEnough() const {
    // Fractions count: 59 seconds are about 0.98 minutes and fail, 60 seconds are 1 and pass.
    return TimeSpan::FromSeconds(Time::Real()).TotalMinutes() >= MinimalUserSessionLengthForPopupMinutes;
}

void RatingRequestManager::HandleRecievedNewEventToken(const std::string& token) {
    Log::Info("Recieved new event token! Token: " + token);
    // Only marks the player; the popup waits for the next NotifyInterestingEvent.
    SetUserInterestingForReview(true);
}

void RatingRequestManager::HandleRatingRequestAnswer(bool userWantsToRate) {
    if (!userWantsToRate) {
        // After a refusal the seven days alone do not suffice: a new event token has to set the
        // flag again.
        SetUserInterestingForReview(false);
        return;
    }
    OpenRatingScreen();
    // Agreeing counts as having reviewed, whatever the player then does on the rating screen.
    HandleRated();
}

void RatingRequestManager::OpenRatingScreen() {
    AnnounceScreen("RateGame");
    _nativeBindings.RateThisApp(_appID, "", "");
}

void RatingRequestManager::AnnounceScreen(const std::string& screenName) {
    _messenger->Invoke(RatingScreenEvent{screenName});
}

Routine RatingRequestManager::TryGetRatedRoutine() {
    co_yield WaitForSeconds(Random::Range(MinimumWaitTimeForPopupAfterInteresingEventSeconds,
                                          MaximumWaitTimeForPopupAfterInteresingEventSeconds));
    Log::Info("Trying to show get rated popup.");
    // Makes at most 30 checks with 29 one-second waits between them. Giving up leaves LastShown
    // alone, so a later NotifyInterestingEvent may try again.
    for (int checksLeft = TryShowPopupDurationSeconds; !IsRatingRequestPopupConvenient();) {
        if (--checksLeft == 0)
            co_return;
        co_yield WaitForSeconds(1);
    }
    ShowRatingRequestPopupWrapper({this, &RatingRequestManager::HandleRatingRequestAnswer});
}

void RatingRequestManager::ShowRatingRequestPopupWrapper(Action<bool> answerCallback) {
    AnnounceScreen("RatingRequestPopup");
    ShowRatingRequestPopup(std::move(answerCallback));
    // Stamped when shown, not when answered, so an ignored popup also starts the seven days.
    SetLastShown(DateTime::UtcNow());
}

} // namespace KestrelEngine
