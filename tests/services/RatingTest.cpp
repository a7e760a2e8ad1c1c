/*
 * Plays through the rating request with an Asker that records popups instead of showing them.
 * MarkPlayer makes the player eligible, IsAsked lets time pass and reports interesting events, and
 * the recorded button actions stand for the player's answers. Time adds up over the calls in a
 * test, so their order matters.
 */
#include "ServicesFixture.h"

#include "core/services/Messenger.h"
#include "core/storage/Storage.h"
#include "engine/scene/SceneObject.h"
#include "online/web/CorvidServerEventHandler.h"
#include "services/rating/DefaultTwoStageRatingRequestManager.h"

using namespace MTR;
using Testing::Texts;

namespace {

constexpr double Week = 7 * 86'400;

class Asker : public DefaultTwoStageRatingRequestManager {
public:
    using DefaultTwoStageRatingRequestManager::DefaultTwoStageRatingRequestManager;

    // Counts the checks, which shows how long an attempt keeps trying; the counter is mutable
    // because the method is const.
    bool IsRatingRequestPopupConvenient() const override { return ++checks, isConvenient; }
    void ShowPopup(const Popup& popup) override { popups.push_back(popup); }

    bool isConvenient = true;
    mutable int checks = 0;
    std::vector<Popup> popups;
};

class RatingTest : public Testing::ServicesTest {
protected:
    RatingTest() {
        messenger->Subscribe<RatingRequestManager::RatingScreenEvent>(
            [this](const auto& event) { screens.push_back(event.ScreenName); });
    }

    void MarkPlayer() { CorvidServerEventHandler::OnRecievedNewNonRegisteredEventToken("token"); }

    /// After that many more seconds of play.
    bool IsAsked(double seconds) {
        clock->Advance(seconds);
        RunFrames();
        asker.popups.clear();
        // Two events in a row must still lead to one popup at most.
        asker.NotifyInterestingEvent();
        asker.NotifyInterestingEvent();
        // Gives the attempt time to show its popup. Each call therefore costs 7.1 seconds on top
        // of those passed in.
        RunSeconds(7.1);
        EXPECT_LE(asker.popups.size(), 1u);
        return !asker.popups.empty();
    }

    // The asker takes the host and the messenger, so both must be declared before it.
    Component& host = SceneObject::Create("Host").AddComponent<Component>();
    std::shared_ptr<Messenger> messenger = std::make_shared<Messenger>();
    Asker asker{host, game->GetNativeBindings(), messenger, "app.id", 21832, "Title"};
    Texts screens;
};

TEST_F(RatingTest, AMarkedPlayerIsAskedAfterAMinuteAndThenWeekly) {
    MarkPlayer();
    EXPECT_FALSE(IsAsked(59));
    // 59 + 7.1 seconds have passed by now, which is more than the minute.
    EXPECT_TRUE(IsAsked(0));
    // At most 7.1 seconds since the popup plus a week less 20 still falls short of a week; the
    // next call adds 27.1 and passes it.
    EXPECT_FALSE(IsAsked(Week - 20));
    EXPECT_TRUE(IsAsked(20));

    // With this text stored as the last time, the player is asked again at once, though the last
    // popup is only seconds old.
    Storage::Get(StorageLifecycle::Player).Root().Set(RatingRequestManager::LastShownKey, "13.06.2025 kl. 04.00");
    EXPECT_TRUE(IsAsked(0));
}

TEST_F(RatingTest, ANoAsksForFeedbackAndHoldsUntilTheNextToken) {
    EXPECT_FALSE(IsAsked(60));
    MarkPlayer();
    ASSERT_TRUE(IsAsked(0));
    // The action adds the feedback popup as the second one; its text must contain a mail address.
    asker.popups[0].noButtonAction();
    EXPECT_NE(asker.popups.at(1).description.find('@'), std::string::npos);
    EXPECT_FALSE(IsAsked(Week));
    MarkPlayer();
    EXPECT_TRUE(IsAsked(0));
}

TEST_F(RatingTest, TwoYesesOpenTheStoreAndEndTheAsking) {
    MarkPlayer();
    ASSERT_TRUE(IsAsked(60));
    asker.popups[0].yesButtonAction();
    asker.popups.at(1).yesButtonAction();
    EXPECT_EQ(screens, (Texts{"RatingRequestPopup", "WereSorryPleaseFeedback", "RateGame"}));
    EXPECT_EQ(TakeLogged("market://details?id=app.id"), 1);
    // Unlike after a no, neither a new token nor another week starts the asking again.
    MarkPlayer();
    EXPECT_FALSE(IsAsked(Week));
}

TEST_F(RatingTest, AnAttemptThatGivesUpOrIsCutShortMakesWayForTheNext) {
    MarkPlayer();
    asker.isConvenient = false;
    IsAsked(60);
    RunSeconds(40);
    // The attempt gives up after 30 checks, so the 47.1 seconds bring no more than that.
    EXPECT_EQ(asker.checks, 30);

    IsAsked(0);
    // Switching the host off cuts the running attempt short, which must not block the next one.
    host.Object().SetActive(false);
    host.Object().SetActive(true);
    asker.isConvenient = true;
    EXPECT_TRUE(IsAsked(0));
}

TEST_F(RatingTest, AnAttemptWithoutItsHostBarsAllLaterOnes) {
    MarkPlayer();
    host.Object().Destroy();
    EXPECT_FALSE(IsAsked(60));
    EXPECT_FALSE(IsAsked(Week));
    // Logged once for four events: the attempt that could not start still counts as running and
    // holds off the others.
    EXPECT_EQ(TakeLogged("Component has been destroyed, cannot start RatedRoutine"), 1);
}

} // namespace
