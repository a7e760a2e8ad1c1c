/*
 * Declares the two-stage rating flow with its popup contents and its points of extension. The flow
 * methods fill a Popup from the virtual key methods and pass it to ShowPopup, which a subclass
 * must implement. Overriding a key changes a text or icon and leaves the flow as it is.
 */
#pragma once

#include "services/rating/RatingRequestManager.h"

namespace KestrelEngine {

/// Asks first whether the player likes the game, and then for either a rating or feedback.
class DefaultTwoStageRatingRequestManager : public RatingRequestManager {
public:
    DefaultTwoStageRatingRequestManager(Component& anyMB, INativeBindings& nativeBindings,
                                        std::shared_ptr<Messenger> messenger, std::string appID, int buildVersion,
                                        std::string gameTitle);

protected:
    /// Its texts are localized already.
    struct Popup {
        std::string title;
        // Passed on as a key, unlike the texts around it, which have been looked up by then.
        std::string iconKey;
        std::string description;
        std::string yesButtonText;
        std::string noButtonText;
        // The actions may be empty, as in the feedback popup, so ShowPopup has to accept that.
        Action<> yesButtonAction;
        Action<> noButtonAction;
        Action<> dissmissAction;
    };

    // This and the text keys below go through Localization::Get, so an override returns a key and
    // not the text itself.
    virtual std::string AppreciateFeedbackKey() const { return "rating_appreciate_your_feedback"; }
    // Its text is formatted with the game title as {0}, as is that of DescriptionKey.
    virtual std::string DoLikePlayingKey() const { return "rating_do_like_playing"; }
    virtual std::string YesKey() const { return "rating_yes"; }
    virtual std::string NotReallyKey() const { return "rating_not_really"; }
    virtual std::string SorryToHearKey() const { return "rating_sorry_to_hear"; }
    virtual std::string DescriptionKey() const { return "rating_rate_game_description"; }
    // Its text receives the feedback address as {0}.
    virtual std::string FeedbackAtKey() const { return "rating_feedback_at"; }
    virtual std::string WillDoKey() const { return "rating_will_do"; }
    virtual std::string YeahSureKey() const { return "rating_yeah_sure"; }
    virtual std::string ThanksKey() const { return "thank_you"; }
    virtual std::string NoThanksKey() const { return "no_thanks"; }
    /// The setting "feedbackEmail".
    virtual std::string FeedbackEmail() const;
    // The icon keys are not localized but reach ShowPopup as they are.
    virtual std::string GameIconKey() const { return "icon"; }
    virtual std::string FiveStarIconKey() const { return "fivestar_icon"; }

    void ShowRatingRequestPopup(Action<bool> answerCallback) override;
    // An override takes over the duty to run one of the callbacks, as the caller learns the answer
    // in no other way.
    virtual void ShowLikeGamePopup(const Action<>& positiveCallback, const Action<>& negativeCallback);
    virtual void RequestRatingPopup(Action<> positiveCallback, const Action<>& negativeCallback);
    virtual void ShowFeedbackPopup();
    virtual void ShowPopup(const Popup& popup) = 0;

private:
    // Fixed at construction and used in both the first question and the rating request.
    std::string _gameTitle;
};

} // namespace KestrelEngine
