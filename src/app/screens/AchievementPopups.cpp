/*
 * Lays out the popups for a received reward, for a single achievement and for the list of
 * achievements. Each function builds its widgets under the popup's window and stores them in the
 * fields of the view, which is how the view reaches them later. Pictures and labels without a
 * fixed text start out empty. The list gets only a grid and a template for its rows, so no row
 * exists when the layout is done.
 */
#include "app/screens/PopupFrame.h"
#include "app/screens/Screens.h"
#include "ui/achievements/AchievementPopup.h"
#include "ui/achievements/AchievementsListPopup.h"
#include "ui/achievements/ReceiveRewardPopup.h"

namespace MTR::Screens {
namespace {

using namespace Kit;

constexpr Vector2 ItemSize{716, 88};

// Both views are passed as RewardRows, so the assignment at the end sets only that part of them:
// two icons and their amounts.
void AddRewardRows(SceneObject& parent, RewardRows& rows, const TextStyle& style, Vector2 at) {
    constexpr float Width = 200;
    SceneObject& row = Row(parent, "Reward", at, 28);
    const PriceParts first = Price(row, "First", style, {}, Width);
    const PriceParts second = Price(row, "Second", style, {}, Width);
    rows = {first.icon, first.amount, second.icon, second.amount};
}

void AddReceiveRewardPopup(Gui& gui) {
    const auto popup =
        Popup<ReceiveRewardPopupState, ReceiveRewardPopupView>(gui, "RewardPopup", {560, 480}, "reward_title");
    Rays(popup.window, {0, 96}, 220);
    popup.view.IconSprite = Picture(popup.window, "Icon", "", {0, 96}, {120, 120});
    popup.view.TitleLabel = Label(popup.window, "Title", Text::Heading, {0, -22}, {480, 56});
    AddRewardRows(Well(popup.window, {0, -88}, {440, 68}).Object(), popup.view, Text::Heading.Sized(28), {});
    popup.AddOkButton(popup.view);
}

void AddAchievementPopup(Gui& gui) {
    using View = AchievementPopupView;
    const auto popup =
        Popup<AchievementPopupState, View>(gui, "AchievementPopup", {680, View::PlainHeight}, "achievement_title");
    View& view = popup.view;
    view.Background = popup.paper;

    SceneObject& content = popup.window.CreateChild("Content");
    // Pinned to the top edge, so the content keeps its distance from it if the window's height
    // changes. At the plain height this point lies 6 below the window's middle.
    Anchor::Pin(content, Pivot::Top, {0, -View::PlainHeight / 2 - 6});
    SceneObject& well = Well(content, {-200, 0}, {200, 220}).Object();
    Rays(well, {}, 190);
    view.IconSprite = Picture(well, "Icon", "", {}, {120, 120});
    view.TitleLabel = Label(content, "Title", Text::Heading, {110, 76}, {380, 64});
    view.ProgressBar = ProgressBar(content, "Progress", "green", {110, 16}, {370, 34});
    // A child of the bar, so its position counts from the bar's middle and it moves along with it.
    view.ProgressAmountLabel = Label(view.ProgressBar->Object(), "Amount", Text::Figure, {0, 1}, {340, 28});
    view.ReceiveLabel = Caption(content, "achievement_reward", Text::Note.Sized(19), {110, -36}, {380, 30});
    AddRewardRows(content, view, Text::Heading.Sized(26), {110, -80});

    // The text key is empty, and the view gets the button's object and its icon to work with.
    const ButtonWidget& button =
        Button(popup.window, "VideoButton", Hue::Green, "", {}, {&view, &View::OnVideoClicked}, {420, 72}, "video");
    // Pinned to the bottom while the content hangs from the top, so extra height opens up between
    // them. The 96 is 24 more than the button's height.
    popup.PinToBottom(button.Object(), 96);
    view.VideoButton = button.Object();
    view.VideoButtonIcon = IconOf(button);
}

// Positions count from the middle of the row, which reaches from -358 to 358. The icon, 68 wide at
// -308, thus begins 16 from the left end.
void BuildAchievementItem(SceneObject& row) {
    row.AddComponent<SpriteWidget>("skin/row", ItemSize);
    auto& item = row.AddComponent<AchievementItem>();
    item.Icon = Picture(row, "Icon", "", {-308, 1}, {68, 68});
    item.Title = Label(row, "Title", Text::Heading.Sized(21).Aligned(TextAlign::Automatic), {-44, 18}, {424, 32});
    item.Progressbar = ProgressBar(row, "Progress", "green", {-44, -16}, {430, 26});
    item.Progress = Label(item.Progressbar->Object(), "Amount", Text::Outlined(16), {0, 1}, {400, 22});

    SceneObject& reward = row.CreateChild("Reward", {266, 1});
    // The container places the icon and the amount, which is why neither is given a position.
    item.CurrencyContainer = reward.AddComponent<UICenteredContainer>();
    item.CurrencyContainer->padding = {6, 0};
    item.Currency1Toggle = CurrencyIcon(reward, 40);
    item.Reward1 = SnugLabel(reward, "Amount", Text::Heading.Sized(22), {116, 56});
}

void AddAchievementsListPopup(Gui& gui) {
    const auto popup = Popup<AchievementsListPopupState, AchievementsListPopupView>(gui, "AchievementsListPopup",
                                                                                    {830, 650}, "achievements_title");
    AchievementsListPopupView& view = popup.view;
    SceneObject& well = Well(popup.window, {0, -8}, {762, 544}).Object();
    view.Scrollview = List(well, "List", ScrollView::Movement::Vertical, {}, {748, 532});
    // Each row takes 92: the item's 88 and a gap of 4. The width of 0 does not matter for a single
    // column.
    view.Grid =
        view.Scrollview->content->AddComponent<GridLayout>(Vector2{0, ItemSize.y + 4}, GridLayout::Direction::Down);
    view.AchievementItemTemplate = Template("Achievement", BuildAchievementItem);
}

} // namespace

void AddAchievementPopups(Gui& gui) {
    AddReceiveRewardPopup(gui);
    AddAchievementPopup(gui);
    AddAchievementsListPopup(gui);
}

} // namespace MTR::Screens
