#pragma once

#include "core/Namespaces.h"
#include "core/interfaces/IRatingRequestManager.h"
#include "core/storage/StorageLifecycle.h"
#include "core/storage/StoredForward.h"
#include "engine/base/DateTime.h"
#include "engine/scene/Component.h"

namespace Kestrel::Core {
class Messenger;
}

namespace KestrelEngine {

class INativeBindings;

/// Decides when to ask for a store rating: only a player whom the server has marked, at most once a week, at a
/// convenient moment, and never again once they agreed.
class RatingRequestManager : public Trackable, public IRatingRequestManager {
public:
    /// Sent on the messenger whenever a rating screen opens.
    struct RatingScreenEvent {
        std::string ScreenName;
    };

    static constexpr int MinimalUserSessionLengthForPopupMinutes = 1;
    static constexpr int MinimumWaitTimeForPopupAfterInteresingEventSeconds = 2;
    static constexpr int MaximumWaitTimeForPopupAfterInteresingEventSeconds = 8;
    static constexpr int TryShowPopupDurationSeconds = 30;
    static constexpr int DaysAfterRatingDismissalToShowNewPopup = 7;
    static constexpr StorageLifecycle LocalStorageLifecycle = StorageLifecycle::Player;
    static constexpr char LastShownKey[] = "LastShown_persistentkey";
    static constexpr char UserInterestingForReviewKey[] = "UserInterestingForReview_persistentkey";
    static constexpr char LastVersionReviewedKey[] = "LastVersionReviewed_persistentkey";
    static constexpr char NewAdjustEventAfterLastReviewRequestKey[] =
        "NewAdjustEventAfterLastReviewRequestKey_persistentkey";

    /// Attempts run as routines of `anyMB`.
    RatingRequestManager(Component& anyMB, INativeBindings& nativeBindings, std::shared_ptr<Messenger> messenger,
                         std::string appID, int buildVersion);

    /// What the attempts read of the player's tree, checked as its file loads (see `StoredCheck`).
    static void CheckStored(StoredCheck& check, const StoredDictionary& root);

    /// Starts an attempt, unless one is running or the player may not be asked. Once an attempt could not start, for
    /// want of its host, none starts again.
    void NotifyInterestingEvent() override;

    /// UTC; the year 1 when it was never shown or the stored text is unreadable.
    DateTime LastShown() const;
    void SetLastShown(DateTime time);
    bool UserInterestingForReview() const;
    void SetUserInterestingForReview(bool interesting);
    int LastVersionReviewed() const;
    void SetLastVersionReviewed(int build);
    bool NewAdjustEventAfterLastReviewRequest() const;
    void SetNewAdjustEventAfterLastReviewRequest(bool happened);

    bool MayShowReviewPopup() const;
    bool ReviewPopupHasBeenShownLately() const;
    bool UserSessionLongEnough() const;
    bool UserHasReviewed() const { return LastVersionReviewed() != 0; }

    void HandleRecievedNewEventToken(const std::string& token);
    void HandleRatingRequestAnswer(bool userWantsToRate);
    void HandleRated() { SetLastVersionReviewed(_buildVersion); }
    void OpenRatingScreen();

protected:
    virtual bool IsRatingRequestPopupConvenient() const = 0;
    virtual void ShowRatingRequestPopup(Action<bool> answerCallback) = 0;

    void AnnounceScreen(const std::string& screenName);

private:
    Routine TryGetRatedRoutine();
    void ShowRatingRequestPopupWrapper(Action<bool> answerCallback);

    RoutineHandle _getRatedRoutine;
    /// An attempt was due when its host had gone; it never ends, so none follows in this run.
    bool _attemptStranded = false;
    Ref<Component> _anyMB;
    INativeBindings& _nativeBindings;
    std::shared_ptr<Messenger> _messenger;
    std::string _appID;
    int _buildVersion;
};

} // namespace KestrelEngine
