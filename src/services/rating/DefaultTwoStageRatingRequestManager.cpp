/*
 * Runs the rating request as a chain of popups. ShowLikeGamePopup comes first; a yes leads to
 * RequestRatingPopup, a no to ShowFeedbackPopup. The outcome travels back through a positive and a
 * negative callback made from the single answer callback. How a popup appears is left to the
 * subclass through ShowPopup.
 */
#include "services/rating/DefaultTwoStageRatingRequestManager.h"

#include "engine/base/Format.h"
#include "engine/base/Settings.h"
#include "engine/text/Localization.h"

#include <utility>

namespace KestrelEngine {
namespace {

/// Analytics knows both second stages by this one name.
constexpr char SecondStageScreen[] = "WereSorryPleaseFeedback";

} // namespace

DefaultTwoStageRatingRequestManager::DefaultTwoStageRatingRequestManager(Component& anyMB,
                                                                         INativeBindings& nativeBindings,
                                                                         std::shared_ptr<Messenger> messenger,
                                                                         std::string appID, int buildVersion,
                                                                         std::string gameTitle)
    : RatingRequestManager(anyMB, nativeBindings, std::move(messenger), std::move(appID), buildVersion),
      _gameTitle(std::move(gameTitle)) {}

std::string DefaultTwoStageRatingRequestManager::FeedbackEmail() const {
    return Settings::GetString("feedbackEmail");
}

void DefaultTwoStageRatingRequestManager::ShowRatingRequestPopup(Action<bool> answerCallback) {
    // The answer is true only after two yeses. Yes followed by no gives false, and so does a no to
    // the first question. The callback is copied into both lambdas because the player answers
    // later.
    ShowLikeGamePopup([answerCallback] { answerCallback(true); }, [answerCallback] { answerCallback(false); });
}

void DefaultTwoStageRatingRequestManager::ShowLikeGamePopup(const Action<>& positiveCallback,
                                                            const Action<>& negativeCallback) {
    // Capturing by value copies the callbacks behind the reference parameters, so the lambdas do
    // not depend on the caller's objects when a button is pressed.
    const auto askForRating = [=, this] { RequestRatingPopup(positiveCallback, negativeCallback); };
    const auto askForFeedback = [=, this] {
        // The answer is reported before feedback is asked for, so nothing the player does in the
        // next popup can change it.
        negativeCallback();
        ShowFeedbackPopup();
    };
    // Designated initializers must follow the order of the fields in Popup. Dismissing this popup
    // counts as a no but skips the feedback stage.
    ShowPopup({.title = Localization::Get(AppreciateFeedbackKey()),
               .iconKey = GameIconKey(),
               .description = Format(Localization::Get(DoLikePlayingKey()), _gameTitle),
               .yesButtonText = Localization::Get(YesKey()),
               .noButtonText = Localization::Get(NotReallyKey()),
               .yesButtonAction = {this, askForRating},
               .noButtonAction = {this, askForFeedback},
               .dissmissAction = negativeCallback});
}

// The positive callback is taken by value because it is moved into the popup; the negative one
// serves two actions and is copied.
void DefaultTwoStageRatingRequestManager::RequestRatingPopup(Action<> positiveCallback,
                                                             const Action<>& negativeCallback) {
    AnnounceScreen(SecondStageScreen);
    ShowPopup({.title = Localization::Get(ThanksKey()),
               .iconKey = FiveStarIconKey(),
               .description = Format(Localization::Get(DescriptionKey()), _gameTitle),
               .yesButtonText = Localization::Get(YeahSureKey()),
               .noButtonText = Localization::Get(NoThanksKey()),
               .yesButtonAction = std::move(positiveCallback),
               .noButtonAction = negativeCallback,
               .dissmissAction = negativeCallback});
}

void DefaultTwoStageRatingRequestManager::ShowFeedbackPopup() {
    AnnounceScreen(SecondStageScreen);
    // The three actions stay empty, since the answer has already been given. The address from
    // FeedbackEmail is put into the text.
    ShowPopup({.title = Localization::Get(SorryToHearKey()),
               .iconKey = GameIconKey(),
               .description = Format(Localization::Get(FeedbackAtKey()), FeedbackEmail()),
               .yesButtonText = Localization::Get(WillDoKey()),
               .noButtonText = Localization::Get(NoThanksKey())});
}

} // namespace KestrelEngine
