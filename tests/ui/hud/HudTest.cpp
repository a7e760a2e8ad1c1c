#include "city/controller/ServerDeliveries.h"
#include "city/special/MTRCurrencyExchangeOffice.h"
#include "engine/base/Format.h"
#include "engine/input/Input.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/text/Localization.h"
#include "engine/widgets/WidgetRoot.h"
#include "life/achievements/MTRAchievementManager.h"
#include "life/sales/MTRSaleManager.h"
#include "life/settings/MTRSettings.h"
#include "support/drive/Aim.h"
#include "ui/PlayerTest.h"
#include "ui/hud/HUDConfirmState.h"
#include "ui/hud/HUDView.h"
#include "ui/popups/FindOnIsland.h"
#include "ui/popups/GenericPopupState.h"
#include "ui/popups/GenericPopupView.h"
#include "ui/settings/SettingsPopup.h"
#include "ui/shop/ShopItemsPopupState.h"
#include "ui/shop/ShopPopupState.h"

using namespace MTR;

namespace Testing {
namespace {

class HudTest : public PlayerTest {
protected:
    static HUDView& View() { return Part<HUDView>("/GUI/HUD"); }
    static HUDState& Hud() { return Part<HUDState>("/GUI/FSM"); }

    /// The middle of the widget on the screen, whether or not it takes taps yet.
    static Vector2 CenterOf(const std::string& name) {
        const SceneObject& object = *Aim::Matching(name).at(0);
        const Vector2 middle = object.GetComponent<Widget>()->WorldRect().Center();
        return object.GetComponentInParent<WidgetRoot>()->ToScreen().Point(middle).XY();
    }

    static constexpr char Escape[] = "Escape";

    /// A quick tap on what is at the middle of that widget now, or the Escape key.
    void TapOrPress(const std::string& aim) {
        if (aim == Escape)
            return game->Press(Key::Escape);
        Input::PostMouseMove(CenterOf(aim));
        Input::PostMouseButton(MouseButton::Left, true);
        game->Wait(0.05);
        Input::PostMouseButton(MouseButton::Left, false);
    }

    /// As a mouse taps: it comes to rest on the button, then is held down for a few frames.
    void MouseTap(const std::string& name) {
        constexpr double RestSeconds = 0.1;
        std::string whyNot;
        const std::vector<SceneObject*> found = Aim::Matching(name);
        const auto point = found.empty() ? std::nullopt : Aim::At(*found.front(), whyNot);
        ASSERT_TRUE(point) << name << " " << whyNot;
        Input::PostMouseMove(*point);
        game->Wait(RestSeconds);
        Input::PostMouseButton(MouseButton::Left, true);
        game->Wait(RestSeconds);
        Input::PostMouseButton(MouseButton::Left, false);
        game->Wait(RestSeconds);
    }

    /// What the game raises by itself, and where a tap meant for something else lands on it.
    using News = std::tuple<const char*, std::function<void()>, const char*>;

    /// Each piece of news comes up under a mouse at rest on the gear, and `aimedAfter` seconds later a tap or Escape
    /// meant before it appeared lands: the news must stay up to be read, then close as ever.
    template <std::size_t Count>
    void ExpectEachStaysUp(const News (&news)[Count], double aimedAfter) {
        for (const auto& [what, raise, aim] : news) {
            Input::PostMouseMove(CenterOf("SettingsButton"));
            raise();
            ASSERT_TRUE(PopupManager::Instance()->PopupIsOpen()) << what;
            game->Wait(aimedAfter);
            TapOrPress(aim);
            game->Wait(0.3);
            EXPECT_FALSE(IsOn<HUDState>() || IsOn<SettingsPopupState>()) << what << " was closed unread by " << aim;
            EXPECT_GE(CloseMessages(), 1) << what;
            EXPECT_TRUE(IsOn<HUDState>()) << what;
        }
    }
};

TEST_F(HudTest, FiguresFollowTheCity) {
    StartPlaying();
    EXPECT_EQ(View().MoneyLabel->Text(), "40,000");
    EXPECT_EQ(View().HappynessSprite->SpriteName(), "smiley_ok");
    EXPECT_EQ(View().PowerLabel->Text(), "0%");
    EXPECT_EQ(View().PowerSprite->SpriteName(), "icon_power_needed");

    City().SetJobs(100);
    City().SetHousing(50);
    City().SetPopulation(40);
    City().SetPowerNeeded(100);
    City().SetPower(150);

    EXPECT_EQ(View().PopulationLabel->Text(), "40/50");
    EXPECT_FLOAT_EQ(View().PopulationProgressbar->Value(), 0.4f);
    EXPECT_EQ(View().JobsLabel->Text(), "0/100");
    EXPECT_EQ(View().HappynessLabel->Text(), "40%");
    EXPECT_EQ(View().HappynessSprite->SpriteName(), "smiley_sad");
    EXPECT_EQ(View().PowerLabel->Text(), "150%");
    EXPECT_EQ(View().PowerSprite->SpriteName(), "power");
    EXPECT_EQ(View().PowerProgressbar->Value(), 1);
}

TEST_F(HudTest, TheStarShowsEveryLevelWhole) {
    StartPlaying();
    for (const int level : {99, 12345, MTRGameState::HighestLevel}) {
        City().SetLevel(level);
        EXPECT_EQ(View().LevelLabel->Text(), std::to_string(level));
        EXPECT_FALSE(View().LevelLabel->Overflows()) << level;
    }
}

TEST_F(HudTest, SaleIconShowsTheKindOfSaleAndCountsDown) {
    StartPlaying();
    const std::pair<std::string, std::string> cases[] = {
        {"cash,gold", "sale"}, {"private", "sale"}, {"gold", "sale_gold"}, {"cash", "sale_cash"}, {"expansions", ""}};
    for (const auto& [types, icon] : cases) {
        MTRSaleManager::Instance()->OnSaleChanged({}, Sale(DateTime::UtcNow().AddSeconds(100), {types}));
        game->Wait(10);
        EXPECT_EQ(View().SaleIcon->NormalSprite(), icon) << types;
        EXPECT_TRUE(game->Shows("1:30")) << types;
    }

    MTRSaleManager::Instance()->OnSaleChanged({}, {});
    game->Wait(0.1);
    EXPECT_EQ(View().SaleIcon->NormalSprite(), "market");
    EXPECT_FALSE(View().SaleLabel->Object().IsActive());
}

TEST_F(HudTest, SpecialProgressButtonsTakeThePlaceOfOthers) {
    game->SetDate("2025-12-20T12:00:00Z");
    StartPlaying();
    const auto shown = [] { return View().Grid->Object().GetComponentsInChildren<AchievementButton>().size(); };
    View().SetVideoButton(true);
    Hud().SetInviteButtonState(true);
    EXPECT_EQ(shown(), 6u);
    for (const char* special : {"0ChristmasGifts", "1InviteFriends", "2WatchVideoAds"})
        EXPECT_TRUE(game->CanTap(special)) << special;

    MTRSettings::Instance().SetChristmasSettingEnabled(false);
    EXPECT_FALSE(game->CanTap("0ChristmasGifts"));
    EXPECT_EQ(shown(), 6u);
}

TEST_F(HudTest, WatchedVideosPayIntoTheSavedBalanceAndCountAsNothingEarned) {
    StartPlaying();
    const Currencies earned = City().CurrenciesEarned();
    for (const char* button : {"AddCashButton", "AddGoldButton"}) {
        Tap(button);
        game->Wait(16);
    }
    EXPECT_EQ(View().MoneyLabel->Text(), "41000");
    EXPECT_EQ(View().GoldLabel->Text(), "1015");
    EXPECT_EQ(City().CurrenciesEarned(), earned);

    Restart();
    StartOnIsland();
    EXPECT_EQ(Cash(), 41000);
    EXPECT_EQ(Gold(), 1015);
}

TEST_F(HudTest, VideoRewardStartsABalanceThatWasMissing) {
    StartPlaying();
    MTRGameState::GetDictionary().Remove(MTRGameState::BalanceKey);
    View().AddCurBack();
    EXPECT_EQ(Cash(), 1000);
    EXPECT_TRUE(Currencies::Zero().IsEmpty());
}

TEST_F(HudTest, SubscriptionsEndWithTheIsland) {
    StartPlaying();
    Tap("AddGoldButton");
    Scenes::Load("LoadingScreen");
    game->Wait(20);
    EXPECT_TRUE(MTRSettings::Instance().ChristmasSettingChanged.IsEmpty());

    StartOnIsland();
    EXPECT_EQ(Gold(), 15);
}

TEST_F(HudTest, ConfirmBarReplacesTheButtonsUntilItsHandlerAgrees) {
    struct Flow : Trackable {
        bool Finish() { return ++tries > 1; }
        int tries = 0;
    } flow;
    StartPlaying();
    auto& bar = Part<HUDConfirmState>("/GUI/FSM");
    Hud().OpenConfirmView();
    bar.ShowFlipButton();
    bar.SetHintText("A hint");
    bar.OKEvent.Add(&flow, &Flow::Finish);
    game->Wait(0.3);

    game->Press(Key::Escape);
    Tap("OKButton");
    EXPECT_FALSE(Application::IsQuitRequested());
    EXPECT_FALSE(game->CanTap("ShopButton"));
    EXPECT_TRUE(game->CanTap("FlipButton") && game->Shows("A hint"));
    Tap("OKButton");
    EXPECT_TRUE(game->CanTap("ShopButton"));
    EXPECT_FALSE(game->CanTap("QuitTutorialButton"));

    Hud().OpenConfirmView();
    game->Wait(0.3);
    EXPECT_FALSE(game->CanTap("FlipButton") || game->Shows("A hint"));
    Tap("OKButton");
    EXPECT_EQ(flow.tries, 2);
    game->Press(Key::Escape);
    EXPECT_TRUE(Application::IsQuitRequested());
}

TEST_F(HudTest, ATutorialMessageThatComesUpUnderATapIsNotClosedByIt) {
    StartOnIsland();
    // The welcome, then the first step's message, which comes back some 20 s after it was closed.
    for (int message = 0; message < 2; ++message) {
        game->WaitUntilTappable("GreenButton");
        game->Wait(0.5);
        MouseTap("GreenButton");
        game->Wait(1);
    }
    std::string whyNot;
    const std::optional<Vector2> gear = Aim::At(*Aim::Matching("SettingsButton").at(0), whyNot);
    ASSERT_TRUE(gear) << whyNot;
    // The message falls due while the question is open, and so waits for the HUD.
    game->Wait(15);
    MouseTap("QuitTutorialButton");
    game->Wait(6);
    MouseTap("RedButton");
    game->WaitUntil([] { return IsOn<HUDState>(); }, "the HUD");
    Input::PostMouseMove(*gear);
    game->WaitUntil([] { return IsOn<GenericPopupState>(); }, "the message");

    // The player was already on the way to the gear.
    Input::PostMouseButton(MouseButton::Left, true);
    game->Wait(0.05);
    Input::PostMouseButton(MouseButton::Left, false);
    game->Wait(0.5);
    ASSERT_TRUE(IsOn<GenericPopupState>());
    EXPECT_TRUE(game->Shows(Localization::Get("tutorial_build_house")));

    // Once it is there, the dimmed space around it closes it as ever, and the gear answers the first tap.
    game->WaitUntilTappable("GenericPopup/Overlay", 1);
    MouseTap("GenericPopup/Overlay");
    game->Wait(0.5);
    EXPECT_TRUE(IsOn<HUDState>());
    MouseTap("SettingsButton");
    game->Wait(0.5);
    EXPECT_TRUE(IsOn<SettingsPopupState>());
}

TEST_F(HudTest, TheGamesOwnNewsStaysUpUnderATapAimedBeforeItCameUp) {
    StartPlaying();
    const auto levelUp = [] { City().EarnCurrencies(Currencies("XP", 1000)); };
    const auto reward = [] {
        AchievementDefinition& buildings = FindOnIsland<MTRAchievementManager>()->Buildings();
        buildings.Set(buildings.Levels.front().Value);
    };
    const auto nextReward = [] {
        AchievementDefinition& buildings = FindOnIsland<MTRAchievementManager>()->Buildings();
        buildings.Set(buildings.Levels.at(1).Value);
    };
    const auto delivery = [] { ServerDeliveries::DeliverCurrencies(Currencies("Gold", 5)); };
    // XP alone is told of in a message at the front of the queue.
    const auto deliveredXp = [] { ServerDeliveries::DeliverCurrencies(Currencies("XP", 5)); };
    // The tap was aimed at the gear, and lands on the dimmed surround, or at the island, and lands on the popup's OK;
    // or Escape was meant for a popup that has just closed.
    const News news[] = {
        {"a level-up", levelUp, "SettingsButton"},
        {"a level-up", levelUp, "LevelUpPopup/Window/OkButton"},
        {"a level-up", levelUp, Escape},
        // As when what a popup that the player closed pays out is enough.
        {"a level-up in answer to the player", [=] { PopupManager::AsAnswer(levelUp); },
         "LevelUpPopup/Window/OkButton"},
        {"an achievement's reward", reward, "RewardPopup/Window/OkButton"},
        {"an achievement's next reward in answer to the player", [=] { PopupManager::AsAnswer(nextReward); },
         "RewardPopup/Window/OkButton"},
        {"a delivery", delivery, "RewardPopup/Window/OkButton"},
        {"a delivery of XP", deliveredXp, "SettingsButton"},
        {"a delivery of XP", deliveredXp, "GenericPopup/Window/Buttons/GreenButton"},
        {"a delivery of XP", deliveredXp, Escape},
    };
    ExpectEachStaysUp(news, 0.45);
}

TEST_F(HudTest, NewsThatWaitedForTheHudStaysUpUnderTheTapAfterTheClosingOne) {
    StartPlaying();
    // The popup is closed by its button or by Escape, and the next tap or Escape follows at once.
    const std::pair<const char*, const char*> closings[] = {
        {"ShopPopup/Window/CloseButton", "SettingsButton"},
        {"ShopPopup/Window/CloseButton", Escape},
        {Escape, Escape},
    };
    for (const auto& [close, next] : closings) {
        MouseTap("ShopButton");
        game->Wait(0.3);
        ASSERT_TRUE(IsOn<ShopPopupState>());
        // Told of at the front of the queue, it waits while the shop is open.
        ServerDeliveries::DeliverCurrencies(Currencies("XP", 5));
        TapOrPress(close);
        game->WaitUntil([] { return IsOn<GenericPopupState>(); }, "the delivery's message");
        game->Wait(0.25);
        TapOrPress(next);
        game->Wait(0.3);
        EXPECT_TRUE(IsOn<GenericPopupState>()) << "closed by " << next << " after " << close;
        EXPECT_EQ(CloseMessages(), 1);
    }
}

TEST_F(HudTest, NewsKeepsItsTimeToBeReadAcrossALongFirstFrame) {
    StartPlaying();
    // A reward falls due while the game is minimised, and comes up as it resumes, after the longest frame.
    const auto resume = [this] {
        game->SetPaused(true);
        City().SetValue("retentionRewardTimestamp", std::int64_t(1));
        game->Wait(10);
        game->SetPaused(false);
    };
    // The first frame that shows it takes long.
    const auto stall = [this] {
        City().EarnCurrencies(Currencies("XP", 1000));
        game->Wait(1.0 / 3, 1.0 / 3);
    };
    const News news[] = {
        {"a reward on the return from a pause", resume, "RewardPopup/Window/OkButton"},
        {"a level-up that stalls the frame", stall, "SettingsButton"},
    };
    ExpectEachStaysUp(news, 0.3);
}

TEST_F(HudTest, APopupThePlayerAskedForTakesTapsAsSoonAsItHasComeIn) {
    StartPlaying();
    // The message whose text begins as that of `key` does.
    const auto shows = [this](const std::string& key) {
        const std::string text = Localization::Get(key);
        const std::string start = text.substr(0, text.find('{'));
        game->WaitUntil(
            [&] {
                return IsOn<GenericPopupState>() &&
                       Part<GenericPopupView>("/GUI/GenericPopup").bodyLabel->Text().starts_with(start);
            },
            key);
    };
    const auto shop = [this] {
        MouseTap("ShopButton");
        ASSERT_TRUE(IsOn<ShopPopupState>());
    };
    // Its answer waits at the back of the queue, after the office's popup has gone.
    const auto biggerOffice = [this, shows] {
        auto& office = Part<MTRCurrencyExchangeOffice>("/Island");
        ASSERT_LT(office.CurrentLevel(), office.ExchangeDeals().front().RequiredLevel());
        PopupManager::Instance()->OpenExchangeOffice(office.ExchangeDeals());
        game->Wait(0.3);
        MouseTap("0Deal/ExchangeButton");
        shows("upgrade_your_building_first");
    };
    const auto newGame = [this, shows] {
        MouseTap("SettingsButton");
        game->Wait(0.3);
        MouseTap("NewGameButton");
        shows("option_start_new_game_confirm");
    };
    // News that waited comes up first as the settings close, and the question when the news has been read.
    const auto newGameAfterNews = [this, shows] {
        MouseTap("SettingsButton");
        game->Wait(0.3);
        ServerDeliveries::DeliverCurrencies(Currencies("XP", 5));
        MouseTap("NewGameButton");
        game->WaitUntil([] { return IsOn<GenericPopupState>(); }, "the delivery's message");
        game->WaitUntilTappable("GenericPopup/Window/CloseButton", 1);
        MouseTap("GenericPopup/Window/CloseButton");
        shows("option_start_new_game_confirm");
    };
    const std::tuple<const char*, std::function<void()>, const char*> asked[] = {
        {"the shop", shop, "ShopPopup/Overlay"},
        {"the exchange office's call for a bigger office", biggerOffice, "GenericPopup/Overlay"},
        {"the new game's question", newGame, "GenericPopup/Overlay"},
        {"the new game's question after news", newGameAfterNews, "GenericPopup/Window/Buttons/RedButton"},
    };
    // The tap comes once it has come in, well before news would take one.
    for (const auto& [what, ask, closer] : asked) {
        ask();
        game->Wait(0.2);
        MouseTap(closer);
        game->Wait(0.3);
        EXPECT_TRUE(IsOn<HUDState>()) << what << " stayed under " << closer;
        CloseMessages();
    }
}

/// Seconds from one tap to the next, and from the appearance of a message in between to the second tap.
struct BriskTaps {
    double apart;
    double afterMessage;
};

void PrintTo(const BriskTaps& taps, std::ostream* out) {
    *out << taps.apart << " s apart, " << taps.afterMessage << " s after the message";
}

/// A player who taps on while the tutorial's messages come up.
class BriskPlayerTest : public HudTest, public ::testing::WithParamInterface<BriskTaps> {
protected:
    /// Down and up, as a hand that is already there taps.
    static constexpr double TapSeconds = 0.08;
    /// The tutorial looks at the city this often, from the welcome on.
    static constexpr double CheckSeconds = 2;

    static Vector2 Point(const std::string& name) {
        std::string whyNot = "there is none";
        const std::vector<SceneObject*> found = Aim::Matching(name);
        const auto point = found.empty() ? std::nullopt : Aim::At(*found.front(), whyNot);
        if (!point)
            throw DriveError("Cannot tap " + name + ": " + whyNot);
        return *point;
    }

    void QuickTap(Vector2 point) {
        Input::PostMouseMove(point);
        Input::PostMouseButton(MouseButton::Left, true);
        game->Wait(TapSeconds);
        Input::PostMouseButton(MouseButton::Left, false);
        game->Wait(Frame);
    }

    void WaitUntilTime(double time) {
        while (Time::Unscaled() + Frame / 2 < time)
            game->Wait(Frame);
    }

    static bool ShowsTheFirstStep() {
        return IsOn<GenericPopupState>() && Part<GenericPopupView>("/GUI/GenericPopup").bodyLabel->Text() ==
                                                Localization::Get("tutorial_build_house");
    }

    /// Taps `closer`, then the shop a moment later, as the tutorial's next check puts its message up in between. Gives
    /// how long after the message's appearance the shop's tap came.
    double TapTheShopAcrossACheck(const std::string& closer) {
        const BriskTaps taps = GetParam();
        const double earliest = Time::Unscaled() + PopupBaseView::ByItselfSeconds + TapSeconds + taps.apart;
        double check = welcomeAt;
        while (check + taps.afterMessage < earliest)
            check += CheckSeconds;
        const double shopAt = check + taps.afterMessage;

        WaitUntilTime(shopAt - taps.apart - TapSeconds);
        QuickTap(Point(closer));
        // The hand is on its way.
        Input::PostMouseMove(shop);
        bool backOnTheHud = false;
        std::optional<double> messageAt;
        for (; Time::Unscaled() + Frame / 2 < shopAt - Frame; game->Wait(Frame)) {
            backOnTheHud |= IsOn<HUDState>();
            if (backOnTheHud && !messageAt && IsOn<GenericPopupState>())
                messageAt = Time::Unscaled();
        }
        const double pressedAt = Time::Unscaled() + Frame;
        QuickTap(shop);
        game->Wait(0.3);
        return messageAt ? pressedAt - *messageAt : -1;
    }

    /// Reads the message and does what it says.
    void FollowTheMessage() {
        game->Wait(1.5);
        QuickTap(Point(GreenButton));
        game->Wait(0.5);
        QuickTap(Point("ShopButton"));
        game->Wait(0.5);
    }

    void Arrive() {
        StartOnIsland();
        shop = Point("ShopButton");
        game->WaitUntil([] { return IsOn<GenericPopupState>(); }, "the welcome");
        welcomeAt = Time::Unscaled();
    }

    static constexpr double Frame = 1.0 / 60;
    static constexpr char GreenButton[] = "GenericPopup/Window/Buttons/GreenButton";
    Vector2 shop;
    double welcomeAt = 0;
};

TEST_P(BriskPlayerTest, TheFirstStepsMessageStaysUpUnderATapAimedBeforeItCameUp) {
    Arrive();
    // The welcome closed, and the shop tapped a moment later, as "First, a home" comes up.
    EXPECT_NEAR(TapTheShopAcrossACheck(GreenButton), GetParam().afterMessage, 0.03);
    ASSERT_TRUE(ShowsTheFirstStep()) << "the shop's tap closed the message unread";
    FollowTheMessage();
    EXPECT_TRUE(IsOn<ShopItemsPopupState>()) << "the homes on offer";
}

TEST_P(BriskPlayerTest, TheRepeatedMessageOfAnUnfinishedStepStaysUpUnderATapAimedBeforeItCameUp) {
    Arrive();
    game->Wait(1);
    QuickTap(Point(GreenButton));
    game->WaitUntil(ShowsTheFirstStep, "the first step");
    FollowTheMessage();

    // The player looks round the shop and closes it; the message, due again meanwhile, comes up on the way back.
    game->Wait(25);
    EXPECT_NEAR(TapTheShopAcrossACheck("ShopItemsPopup/Window/CloseButton"), GetParam().afterMessage, 0.03);
    ASSERT_TRUE(ShowsTheFirstStep()) << "the shop's tap closed the repeated message unread";
    FollowTheMessage();
    EXPECT_TRUE(IsOn<ShopItemsPopupState>()) << "the homes on offer";
}

INSTANTIATE_TEST_SUITE_P(Taps, BriskPlayerTest,
                         ::testing::Values(BriskTaps{1.3, 0.1}, BriskTaps{1.3, 0.3}, BriskTaps{1.3, 0.5},
                                           BriskTaps{1.5, 0.1}, BriskTaps{1.5, 0.3}, BriskTaps{1.5, 0.5},
                                           BriskTaps{1.7, 0.1}, BriskTaps{1.7, 0.3}, BriskTaps{1.7, 0.5}),
                         [](const ::testing::TestParamInfo<BriskTaps>& taps) {
                             return Format("{0}msApart{1}msAfterTheMessage", std::lround(taps.param.apart * 1000),
                                           std::lround(taps.param.afterMessage * 1000));
                         });

TEST_F(HudTest, EveryButtonAndTheArrowFollowAResize) {
    StartOnIsland();
    Hud().ShowArrowAboveButtonIndex(0);
    const auto hudButtons = [&] {
        std::vector<std::string> paths = game->Tappable();
        std::erase_if(paths, [](const std::string& path) { return !path.starts_with("/GUI/HUD"); });
        return paths;
    };
    const std::vector<std::string> atFirst = hudButtons();
    for (const char* size : {"size 1024 768", "size 2560 1440"}) {
        Play(std::string(size) + "\nwait 0.1");
        EXPECT_EQ(hudButtons(), atFirst) << size;
        EXPECT_LT((View().AttentionArrow->Object().Position() - SceneObject::Find("ShopButton")->Position()).Length(),
                  1);
    }
}

} // namespace
} // namespace Testing
