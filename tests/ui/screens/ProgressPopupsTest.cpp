/*
 * Opens the popups for time warps, ways, new levels, rewards and achievements, and compares their
 * labels, icons and bars with the state that was set just before. Most tests request a popup, fill
 * it through its state object and read the result from the view or the scene. Two of them also
 * check the order in which popups may follow one another.
 */
#include "city/controller/Harborview.h"
#include "life/achievements/MTRAchievementManager.h"
#include "ui/achievements/AchievementPopup.h"
#include "ui/achievements/AchievementsListPopup.h"
#include "ui/popups/FindOnIsland.h"
#include "ui/progress/LevelUpPopup.h"
#include "ui/progress/SpeedupPopup.h"
#include "ui/screens/ScreenTest.h"
#include "world/placement/Builder.h"
#include "world/roads/Road.h"

namespace MTR {
namespace {

using ProgressPopupsTest = Testing::ScreenTest;

// Takes a path below /GUI/ that must lead to an object with a label; neither step is checked for
// null.
std::string TextAt(const std::string& path) {
    return SceneObject::Find("/GUI/" + path)->GetComponent<LabelWidget>()->Text();
}

TEST_F(ProgressPopupsTest, TheTimeWarpOfferGrowsWithTheLevel) {
    // Levels in pairs around each step: 19 and 20 differ in time only, while 39 and 40 as well as
    // 59 and 60 differ in price too.
    const std::tuple<int, const char*, const char*> offers[] = {{19, "2", "15:00"}, {20, "2", "20:00"},
                                                                {39, "2", "20:00"}, {40, "3", "30:00"},
                                                                {59, "3", "30:00"}, {60, "4", "45:00"}};
    for (const auto& [level, gold, time] : offers) {
        City().SetLevel(level);
        // Closes the offer of the previous level, and whatever the new level brought up, so that
        // the popup is built afresh.
        DismissPopups();
        const auto& view = dynamic_cast<SpeedupPopupView&>(*Open<SpeedupPopupState>().View);
        EXPECT_EQ(view.CostLabel->Text(), gold) << level;
        EXPECT_EQ(view.TimeLabel->Text(), time) << level;
    }
    // The popup of the last row, level 60, is still open, so 4 gold is exactly its price.
    City().GiveCurrencies(Currencies("Gold", 4));
    Tap("ConfirmButton");
    EXPECT_EQ(City().CurrenciesSpent().GetValue("Gold"), 4);
    EXPECT_TRUE(FindOnIsland<Harborview>()->IsTimeSpeedupActive());
}

TEST_F(ProgressPopupsTest, EachWayIsDrawnBeforeAWaitingPopupOpens) {
    // The types are single bits, 1, 2, 4 and 8, and the builder has to hold the one that belongs
    // to the button.
    const std::pair<const char*, int> ways[] = {
        {"RoadButton", 1}, {"WalkwayButton", 2}, {"RiverButton", 4}, {"RailButton", 8}};
    for (const auto& [button, type] : ways) {
        Popups().OpenRoadMenu();
        // Queued while the menu is open. It must stay back after a way is chosen, since the player
        // is then drawing, and come up once that is cancelled.
        Popups().ShowInfoPopup("", "Waiting");
        Settle();
        Tap(std::string("Choices/") + button);
        EXPECT_EQ(FindOnIsland<Builder>()->currentRoadType(), type);
        EXPECT_FALSE(game->Shows("Waiting"));
        Tap("CancelButton");
        EXPECT_TRUE(game->Shows("Waiting"));
        DismissPopups();
    }
}

TEST_F(ProgressPopupsTest, ALevelUpShowsWhatItUnlocksOrElseItsReward) {
    auto& popup = Open<LevelUpPopupState>();
    // Fills the open popup directly, without the city having to reach the level.
    popup.UpdateElements(2, {{"Cash", 1500}, {"Gold", 1}});
    EXPECT_TRUE(game->Shows("Bungalow") && game->Shows("Bakery") && game->Shows("1,500 cash, 1 gold"));

    // High enough that nothing is unlocked there, which makes the popup show the reward in place
    // of buildings. The gold of 0 is dropped from the text: "500 cash!".
    constexpr int LevelWithoutBuildings = 1000;
    popup.UpdateElements(LevelWithoutBuildings, {{"Cash", 500}, {"Gold", 0}});
    EXPECT_EQ(TextAt("LevelUpPopup/Window/Currency"), "500 cash!");
    EXPECT_FALSE(game->Shows("Bungalow"));
}

TEST_F(ProgressPopupsTest, ARewardShowsCashThenGoldAndIgnoresTheOverlay) {
    // Cash takes the first row and gold the second; gold alone moves up to the first and leaves
    // the second empty. A reward of neither, such as XP, shows as 0 gold.
    const std::tuple<Currencies, const char*, const char*, const char*> rewards[] = {
        {Currencies{{"Cash", 100}, {"Gold", 5}}, "cash", "100", "5"},
        {Currencies("Gold", 5), "gold", "5", ""},
        {Currencies("XP", 50), "gold", "0", ""}};
    const std::string rows = "RewardPopup/Window/Well/Reward/";
    for (const auto& [reward, icon, first, second] : rewards) {
        Popups().ShowReceiveRewardPopup(reward);
        Settle();
        // The overlay must not close the popup: the checks below and the tap on OkButton need it
        // still open.
        Tap("RewardPopup/Overlay");
        EXPECT_EQ(SceneObject::Find("/GUI/" + rows + "First/Icon")->GetComponent<SpriteWidget>()->SpriteName(), icon);
        EXPECT_EQ(TextAt(rows + "First/Amount"), first);
        EXPECT_EQ(TextAt(rows + "Second/Amount"), second);
        Tap("OkButton");
    }
}

TEST_F(ProgressPopupsTest, AnAchievementShowsItsProgressAndThenItsReward) {
    AchievementDefinition& buildings = FindOnIsland<MTRAchievementManager>()->Buildings();
    const int target = buildings.Levels.front().Value;
    // One short of the first level, so the single Add below completes it.
    buildings.Set(target - 1);

    Open<AchievementPopupState>().SetAchievement(AchievementType::Buildings);
    EXPECT_TRUE(buildings.Shown());
    // The popup writes the progress without spaces, the list further down with spaces around the
    // slash.
    EXPECT_TRUE(game->Shows(std::to_string(target - 1) + "/" + std::to_string(target)));
    EXPECT_FALSE(game->CanTap("AchievementPopup/Window/VideoButton"));
    DismissPopups();

    Open<AchievementsListPopupState>();
    EXPECT_TRUE(game->Shows(std::to_string(target - 1) + " / " + std::to_string(target)));
    // Completed while the list is open; the reward comes up when the list closes.
    buildings.Add(1);
    Tap("AchievementsListPopup/Window/CloseButton");
    EXPECT_EQ(Current(), "ReceiveRewardPopupState");
}

TEST_F(ProgressPopupsTest, AnAchievementAtZeroShowsASliverInTheListAndAnEmptyBarInItsPopup) {
    FindOnIsland<MTRAchievementManager>()->Buildings().Set(0);
    auto& state = Open<AchievementPopupState>();
    state.SetAchievement(AchievementType::Buildings);
    const auto& popup = dynamic_cast<AchievementPopupView&>(*state.View);
    // The popup shows the true value, while the list draws the same zero as 0.1.
    EXPECT_EQ(popup.ProgressBar->Value(), 0);
    DismissPopups();

    // The list keeps every entry visible as a bar, however little has been done.
    Open<AchievementsListPopupState>();
    int atZero = 0;
    for (const AchievementItem* item : SceneObject::FindAll<AchievementItem>()) {
        // Inactive items are passed over, as their bars need not be filled in.
        if (!item->Object().IsActiveInHierarchy() || !item->Progress->Text().starts_with("0 / "))
            continue;
        ++atZero;
        EXPECT_FLOAT_EQ(item->Progressbar->Value(), 0.1f) << item->Progress->Text();
    }
    // Without a single entry at zero, the loop would have checked nothing.
    EXPECT_GT(atZero, 0);
}

} // namespace
} // namespace MTR
