/*
 * Lays out the HUD and, on a layer of its own above it, the confirm bar. AddHud creates the
 * screen, and one function for each part then adds its widgets, pins them to an edge of the screen
 * and stores in the view what it needs later. Parts that would be in the way of the confirm bar
 * carry a common tag. Two small components work after the layout: one fits a tray to the hint, the
 * other replays the bar's entrance.
 */
#include "app/screens/Gui.h"
#include "app/screens/Screens.h"
#include "ui/hud/HUDConfirmView.h"
#include "ui/hud/HUDView.h"

namespace MTR::Screens {
namespace {

using namespace Kit;
using Click = void (HUDView::*)();

// Both depths lie under Gui::NoticeDepth, which is 40, so that notices and popups cover the HUD
// and the bar.
constexpr int HudDepth = 10;
constexpr int ConfirmBarDepth = 20;
/// From the top edge to the middle of the first row of figures.
constexpr float TopRow = -36;
constexpr float ToolSize = 72;
constexpr float SmallToolSize = 50;
/// How much wider than its button a tool's name may be: it reaches into the gaps, so that longer names keep the size
/// of the rest.
constexpr float CaptionOverhang = 24;
/// From the screen's side to the middle of the first tool on the left, and on the right.
constexpr float LeftToolsStart = 52;
constexpr float RightToolsStart = 82;

/// An object on one of the screen's nine points, to lay parts out from.
SceneObject& Group(SceneObject& screen, const std::string& name, Pivot point) {
    SceneObject& group = screen.CreateChild(name);
    Anchor::Pin(group, point);
    return group;
}

// Only sets the tag, and hiding is left to the code that looks for it. Returns the part, so that a
// call can wrap the expression that creates it.
SceneObject& HiddenForConfirmBar(SceneObject& part) {
    part.tag = HUDState::ConfirmOverlapTag;
    return part;
}

/// A round button that stands on the bottom edge, with its name across its foot.
ButtonWidget& Tool(SceneObject& parent, const std::string& name, Hue hue, const std::string& icon,
                   const std::string& key, float x, float diameter, Action<> onClick) {
    constexpr float Floor = 22;
    // The lower rim stands 22 above the edge at any size: a diameter of 72 puts the middle at 58,
    // and one of 100 at 72. The parent must therefore lie on the bottom edge.
    ButtonWidget& button =
        RoundButton(parent, name, hue, icon, {x, Floor + diameter / 2}, diameter, std::move(onClick));
    // The width allowed is the button's plus the overhang, 96 for a tool of 72. The name stays on
    // one line, as a second would run towards the screen's edge.
    Caption(button.Object(), key, Text::Outlined(15), {0, -diameter / 2 - 1}, {diameter + CaptionOverhang, 26}).wraps =
        false;
    return button;
}

void AddFigures(HUDView& view) {
    constexpr float Gap = 28;
    SceneObject& row = Group(view.Object(), "Figures", Pivot::TopLeft);
    float left = 44;
    // Places the pills from left to right in the order of the calls, with "left" as the next one's
    // left end. The level pill, 108 wide, is centred at 44 + 54 = 98. Then "left" becomes 44 + 108
    // + 28 = 180, and happiness, 94 wide, is centred at 227.
    const auto add = [&](const char* name, const char* icon, const char* fill, float width) {
        const PillParts pill = Pill(row, name, icon, fill, {left + width / 2, TopRow}, width);
        left += width + Gap;
        return pill;
    };

    constexpr float StarSize = 64;
    const PillParts level = add("Level", "level", "purple", 108);
    level.icon.SetSize({StarSize, StarSize});
    // Moves the icon from where Pill has put it, so a change in the pill's own layout carries over
    // to the star.
    level.icon.Object().SetLocalPosition(level.icon.Object().LocalPosition() + Vector3{-6, 2});
    // Across the star's arms: the highest level, seven digits, still fits, in smaller type.
    view.LevelLabel = Label(level.icon.Object(), "Number", Text::Title.Sized(22), {0, -2}, {StarSize - 8, 34});
    view.LevelLabel->wraps = false;
    view.LevelProgressLabel = level.text;
    view.LevelProgressbar = level.bar;

    const PillParts happiness = add("Happiness", "smiley_ok", "green", 94);
    view.HappynessSprite = happiness.icon;
    view.HappynessLabel = happiness.text;
    view.HappynessProgressbar = happiness.bar;

    const PillParts population = add("Population", "population", "blue", 128);
    view.PopulationLabel = population.text;
    view.PopulationProgressbar = population.bar;

    const PillParts jobs = add("Jobs", "jobs", "blue", 128);
    view.JobsLabel = jobs.text;
    view.JobsProgressbar = jobs.bar;

    const PillParts power = add("Power", "power", "yellow", 94);
    view.PowerSprite = power.icon;
    view.PowerLabel = power.text;
    view.PowerProgressbar = power.bar;
}

void AddMoney(HUDView& view) {
    constexpr float RightEnd = -112;
    constexpr float PlusSize = 42;
    SceneObject& corner = Group(view.Object(), "Money", Pivot::TopRight);
    const auto add = [&](const std::string& name, const char* icon, float y, float width, Click click) {
        // The pills share their right end at -112 whatever their width: cash, 164 wide, is centred
        // at -194, and gold, 116 wide, at -170.
        const PillParts pill = Pill(corner, name, icon, "", {RightEnd - width / 2, y}, width);
        // The plus button reaches from -131 to -89 and so covers the last 19 of the pill. Taking
        // 10 off the text's width and moving it 5 to the left keeps its left end in place and
        // draws in only the right one.
        pill.text.SetWidth(pill.text.Width() - 10);
        pill.text.Object().SetLocalPosition(pill.text.Object().LocalPosition() - Vector3{5, 0});
        // The name is part of the button's, so "Cash" gives "AddCashButton".
        RoundButton(corner, "Add" + name + "Button", Hue::Green, "plus", {RightEnd + 2, y}, PlusSize, {&view, click});
        return pill;
    };

    const PillParts cash = add("Cash", "cash", TopRow, 164, &HUDView::OnAddCurrencyClicked);
    view.MoneyLabel = cash.text;
    view.MoneyProgressbar = cash.bar;
    const PillParts gold = add("Gold", "gold", TopRow - 52, 116, &HUDView::OnAddGoldClicked);
    view.GoldLabel = gold.text;
    view.GoldProgressbar = gold.bar;
}

void AddSideButtons(HUDView& view) {
    constexpr float Column = -40;
    SceneObject& side = HiddenForConfirmBar(Group(view.Object(), "Side", Pivot::TopRight));
    // The small buttons stand 56 apart, which leaves 6 between them. Only those that the view must
    // reach later are stored in it.
    const auto add = [&](const char* name, const char* icon, float y, Click click) -> SceneObject& {
        return RoundButton(side, name, Hue::Blue, icon, {Column, y}, SmallToolSize, {&view, click}).Object();
    };

    RoundButton(side, "SettingsButton", Hue::Blue, "gear", {Column, TopRow - 2}, 60,
                {&view, &HUDView::OnSettingsClicked});
    add("EyeButton", "eye", -102, &HUDView::OnEyeClicked);
    add("ShowUpgradesButton", "levels", -158, &HUDView::OnShowUpgradesClicked);
    view.facebookButton = add("FacebookButton", "like", -214, &HUDView::OnFacebookClicked);

    SpriteWidget& sale = Picture(side, "SaleButton", "market", {-112, -150}, {60, 60});
    view.SaleIcon = MakeButton(sale, {&view, &HUDView::OnSaleClicked});
    view.SaleLabel = Label(sale.Object(), "Countdown", Text::Outlined(16).Colored(Colors::Amber), {0, -36}, {86, 24});
    // The countdown starts switched off, so setting its text is not enough to show it.
    view.SaleLabel->Object().SetActive(false);
}

void AddProgressButtons(HUDView& view) {
    using enum AchievementType;
    constexpr float Size = 58;
    // Pairs each achievement with the handler for its button. A new line here also needs a
    // picture, named after the achievement's key.
    constexpr std::pair<AchievementType, Click> Buttons[] = {
        {CitizenSmiles, &HUDView::OnProgressHappinessClicked},
        {CitizenGifts, &HUDView::OnProgressGiftsClicked},
        {ChristmasGifts, &HUDView::OnProgressChristmasGiftsClicked},
        {Population, &HUDView::OnProgressCitizensClicked},
        {Employees, &HUDView::OnProgressEmployeesClicked},
        {MinutesPlayed, &HUDView::OnProgressHoursPlayedClicked},
        {Buildings, &HUDView::OnProgressBuildingsClicked},
        {Expansions, &HUDView::OnProgressExpansionsClicked},
        {Upgrades, &HUDView::OnProgressUpgradesClicked},
        {WatchVideoAds, &HUDView::OnProgressVideosClicked},
        {Speedups, &HUDView::OnProgressSpeedupsClicked},
        {Remove_Rocks, &HUDView::OnProgressRemoveRocksClicked},
        {InviteFriends, &HUDView::OnProgressInviteFriendsClicked},
    };

    SceneObject& column = HiddenForConfirmBar(view.Object().CreateChild("Progress"));
    // Starts below the row of figures, whose middle is 36 from the top.
    Anchor::Pin(column, Pivot::TopLeft, {42, -112});
    view.Grid = column.AddComponent<UIGridPivot>();
    view.Grid->maxPerLine = 1;
    // Each cell is 64 high and the tile in it 60, which leaves a gap of 4.
    view.Grid->cellHeight = Size + 6;
    view.Grid->sorted = true;

    for (const auto& [type, click] : Buttons) {
        // The key names both the object and its picture, "achievement_" and the key.
        const std::string name = KeyOf(type);
        SpriteWidget& tile = Picture(column, name, "skin/card", {}, {Size, Size + 2});
        tile.borderScale = 0.8f;
        MakeButton(tile, {&view, click});
        Picture(tile.Object(), "Icon", "achievement_" + name, {0, 3}, {42, 42});
        // Sits on the tile's upper right corner. It is 24 wide at 24, so it reaches 36 from the
        // middle, 7 past the tile's side.
        SceneObject& mark = Picture(tile.Object(), "Mark", "skin/badge", {24, 20}, {24, 23}).Object();
        mark.GetComponent<SpriteWidget>()->borderScale = 0.75f;
        Label(mark, "Sign", Text::Heading.Sized(15).Colored(Color::White()), {0, 1}, {20, 24}).SetText("!");

        auto& button = tile.Object().AddComponent<AchievementButton>();
        button.Achievement = type;
        button.MarkAnimation = mark.AddComponent<ScaleTween>(0.f, 1.f, 0.3f, Ease::Overshoot);
        // The tween would grow the mark from nothing to full size, so it is held back until it is
        // enabled for a button that has something to show.
        button.MarkAnimation->SetEnabled(false);
        view.AchievementButtons.emplace_back(button);
    }
}

void AddTools(HUDView& view) {
    // 72 + 24 = 96, exactly the width allowed for a name, so that neighbouring names can touch but
    // not overlap.
    constexpr float Step = ToolSize + CaptionOverhang;
    SceneObject& left = HiddenForConfirmBar(Group(view.Object(), "CityTools", Pivot::BottomLeft));
    SceneObject& right = HiddenForConfirmBar(Group(view.Object(), "BuildTools", Pivot::BottomRight));
    const auto add = [&](SceneObject& group, int place, const char* name, const char* icon, const char* key,
                         Click click) {
        // The left group counts inwards from the left edge and the right group from the right one.
        // Place 1 is at 52 + 96 = 148 on the left and at -82 - 96 = -178 on the right.
        const float x = &group == &left ? LeftToolsStart + Step * float(place) : -RightToolsStart - Step * float(place);
        return Tool(group, name, Hue::Blue, icon, key, x, ToolSize, {&view, click}).Object().GetComponent<Widget>();
    };

    Widget* advisor = add(left, 0, "AdvisorButton", "advisor", "hud_advisor", &HUDView::OnCityAdvisorClicked);
    Widget* rewards = add(left, 1, "RewardsButton", "rewards", "hud_rewards", &HUDView::OnRewardsClicked);
    Widget* ranking =
        add(left, 2, "LeaderboardsButton", "leaderboards", "hud_ranking", &HUDView::OnLeaderboardsClicked);
    Widget* social = add(left, 3, "SocialButton", "button_social_default", "hud_social", &HUDView::OnSocialClicked);
    Widget* roads = add(right, 1, "RoadsButton", "button_build_roads_default", "hud_roads", &HUDView::OnRoadsClicked);
    Widget* demolish = add(right, 2, "DemolishButton", "option_demolish", "hud_demolish", &HUDView::OnDemolishClicked);
    Widget* timewarp =
        add(right, 3, "TimewarpButton", "button_timewarp", "hud_timewarp", &HUDView::OnSpeedUpTimeClicked);
    // Takes the right group's place 0, but is larger and stands nearer the edge. Its name may be
    // 124 wide around -68 and so ends at -130, just where the space for the name of the roads
    // button begins.
    ButtonWidget& shop =
        Tool(right, "ShopButton", Hue::Green, "shop", "shop", -68, 100, {&view, &HUDView::OnShopClicked});

    // The order is not that on the screen, and the ranking button is not among them.
    view.TutorialButtons = {shop.Object().GetComponent<Widget>(), roads, demolish, rewards, advisor, social, timewarp};
    view.timewarpButton = timewarp->Object();
    view.qrpButton = social->Object();
    view.leaderboardsButton = ranking->Object();
}

void AddTutorialParts(HUDView& view) {
    ButtonWidget& quit = Button(view.Object(), "QuitTutorialButton", Hue::Grey, "quit_tutorial", {},
                                {&view, &HUDView::OnQuitTutorialClicked}, {184, 46});
    // In the middle of the gap between the two groups of tools: both reach equally far in from their starts.
    constexpr float GapMiddle = (LeftToolsStart - RightToolsStart) / 2;
    // Seen from the left edge of a screen W wide, the last tools stand at 52 + 288 = 340 and at W
    // - 82 - 288 = W - 370. Halfway between them is W / 2 - 15, hence -15 from the screen's
    // middle. A tool added to one group only would upset this.
    Anchor::Pin(quit.Object(), Pivot::Bottom, {GapMiddle, 38});
    view.QuitTutorialButton = HiddenForConfirmBar(quit.Object());

    // An empty widget marks the spot, and the arrow is its child. The tween moves only the child,
    // between 80 and 104 above the spot, so the parent can be placed without disturbing it.
    view.AttentionArrow = view.Object().CreateChild("AttentionArrow").AddComponent<Widget>();
    SceneObject& arrow = Picture(view.AttentionArrow->Object(), "Arrow", "arrow_down", {}, {72, 72}).Object();
    arrow.AddComponent<PositionTween>(Vector2{0, 80}, Vector2{0, 104}, 0.45f, Ease::InOut).style =
        Tween::Style::PingPong;
}

/// Keeps a tray behind the hint, as large as its text and only while that shows.
class HintBacking : public Component {
public:
    void OnLateFrame() override {
        auto& tray = *Object().GetComponent<Widget>();
        // Switches the widget and not the object. The hint is a child of this object and the
        // component sits on it, so an inactive object would take both with it.
        tray.SetEnabled(hint->IsActiveAndEnabled());
        // A hint of 200 by 30 gets a tray of 256 by 58, which is 28 more on either side and 14
        // more above and below.
        tray.SetSize(hint->Size() + Vector2{56, 28});
    }

    // Must be set as soon as the component is added, because each late frame uses it without a
    // check.
    Ref<LabelWidget> hint;
};

/// Plays its object's tween each time that appears.
class Entrance : public Component {
public:
    void OnActivate() override {
        Tween& tween = *Object().GetComponent<Tween>();
        // After a first run the tween stands at its end, so it must go back to the start before it
        // can play again.
        tween.ResetToBeginning();
        tween.PlayForward();
    }
};

void AddConfirmBar(Gui& gui) {
    using View = HUDConfirmView;
    constexpr float Size = 84;
    constexpr float Spread = 108;
    View& view = gui.AddScreen<HUDConfirmState, View>("ConfirmBar", ConfirmBarDepth).second;
    SceneObject& bar = Group(view.Object(), "Bar", Pivot::Bottom);
    bar.AddComponent<ScaleTween>(0.6f, 1.f, 0.18f, Ease::Overshoot);
    // Looks up the tween on its own object, so the bar must have one before it appears.
    bar.AddComponent<Entrance>();

    // The space left when each button takes the width of its name: 108 - 84 - 24 = 0. The middles
    // thus stay 108 apart, the same as the positions given below.
    SceneObject& row = Row(bar, "Buttons", {}, Spread - Size - CaptionOverhang);
    view.cancelButton =
        Tool(row, "CancelButton", Hue::Red, "cancel", "cancel", -Spread, Size, {&view, &View::OnCancelButtonClicked});
    view.flipButton =
        Tool(row, "FlipButton", Hue::Blue, "flip", "hud_flip", 0, Size, {&view, &View::OnFlipButtonClicked});
    view.okButton = Tool(row, "OKButton", Hue::Green, "ok", "ok", Spread, Size, {&view, &View::OnOKButtonClicked});

    // Has no size of its own, since HintBacking sets it from the hint.
    SceneObject& tray = Picture(bar, "HintTray", "skin/tray", {0, 144}, {}).Object();
    view.hintLabel = SnugLabel(tray, "Hint", Text::Figure, {760, 60});
    view.hintLabel->Object().SetLocalPosition({0, 2});
    tray.AddComponent<HintBacking>().hint = view.hintLabel;
}

} // namespace

void AddHud(Gui& gui) {
    const auto [state, view] = gui.AddScreen<HUDState, HUDView>("HUD", HudDepth);
    // The state machine enters this state first. Gui::Build reads it once all screens are added,
    // so it has to be set by then.
    gui.startState = state;
    AddFigures(view);
    AddMoney(view);
    AddSideButtons(view);
    AddProgressButtons(view);
    AddTools(view);
    AddTutorialParts(view);
    AddConfirmBar(gui);
}

} // namespace MTR::Screens
