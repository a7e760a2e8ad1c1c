/*
 * Lays out the leaderboards popup and connects it to its view. AddLeaderboardsPopup makes the
 * window, then hands the view references to the tabs, list, empty note and footer, and binds their
 * clicks to the view's methods. Rows are not built here directly: BuildRow goes to the recycling
 * list as a template and fills in a LeaderboardItem's references. The column positions are shared
 * by rows and headings, so both move together.
 */
#include "app/screens/PopupFrame.h"
#include "app/screens/Screens.h"
#include "ui/social/LeaderboardItem.h"
#include "ui/social/LeaderboardsPopupState.h"
#include "ui/social/LeaderboardsPopupView.h"

namespace MTR::Screens {
namespace {

using namespace Kit;

// The list's panel is 764 - 20 = 744 wide, which leaves 2 free on each side of a row.
constexpr Vector2 RowSize{740, 52};

/// The middles of the columns, in a row.
namespace Column {
constexpr float Rank = -300;
constexpr float Name = -124;
constexpr float Level = 52;
constexpr float Progress = 158;
constexpr float Citizens = 296;
} // namespace Column

// Sets up only the pictures, labels and references; the texts and values of an entry are not set
// here. The level's figure is added after the star, and the percentage after the bar, so that they
// lie on top.
void BuildRow(SceneObject& row) {
    auto& highlight = row.AddComponent<SpriteWidget>("skin/white_rounded", RowSize);
    auto& item = row.AddComponent<LeaderboardItem>();
    item.highlight = highlight;
    item.medal = Picture(row, "Medal", "", {Column::Rank - 42, 0}, {42, 42});
    item.rankLabel = Label(row, "Rank", Text::Figure, {Column::Rank, 0}, {76, 40});
    item.nameLabel = Label(row, "Name", Text::Figure.Aligned(TextAlign::Left), {Column::Name, 0}, {270, 40});
    item.nameLabel->wraps = false;

    Picture(row, "Star", "level", {Column::Level, 1}, {52, 52});
    item.levelLabel = Label(row, "Level", Text::Title.Sized(17), {Column::Level, -1}, {40, 28});
    item.levelProgress = ProgressBar(row, "Progress", "purple", {Column::Progress, 0}, {140, 26});
    item.levelProgressLabel = Label(row, "Percentage", Text::Figure.Sized(15), {Column::Progress, 0}, {120, 24});

    Picture(row, "People", "population", {Column::Citizens - 36, 0}, {38, 38});
    item.citizensLabel =
        Label(row, "Citizens", Text::Figure.Aligned(TextAlign::Left), {Column::Citizens + 28, 0}, {80, 40});
}

// `x` is the tab's middle: at -110 and 110, tabs 210 wide leave a gap of 10 between them.
ButtonWidget& AddTab(SceneObject& window, const std::string& name, const std::string& icon, const std::string& key,
                     float x, Action<> onClick) {
    SpriteWidget& skin = Picture(window, name, "skin/tab", {x, 248}, {210, 58});
    SceneObject& face = Row(skin.Object(), "Face", {0, -2}, 8);
    Picture(face, "Icon", icon, {}, {38, 38});
    SnugLabel(face, "Label", Text::Heading.Sized(21), {140, 40}).SetKey(key);
    ButtonWidget& tab = MakeButton(skin, std::move(onClick));
    tab.greyWhenDisabled = false;
    return tab;
}

} // namespace

void AddLeaderboardsPopup(Gui& gui) {
    using View = LeaderboardsPopupView;
    auto popup = Popup<LeaderboardsPopupState, View>(gui, "LeaderboardsPopup", {880, 670}, "leaderboards_title");
    SceneObject& window = popup.window;
    View& view = popup.view;
    view.panelBackground = popup.paper;
    view.selfColor = Color::Hex(0xf59a23);

    // Comes before the tabs so that they overlap its edge: its top is at -12 + 233 = 221 and the
    // tabs end at 248 - 29 = 219.
    Well(window, {0, -12}, {804, 466});
    view.globalButton =
        AddTab(window, "GlobalTab", "globe", "leaderboards_global", -110, {&view, &View::OnGlobalClicked});
    view.localButton =
        AddTab(window, "CountryTab", "flag", "leaderboards_country", 110, {&view, &View::OnLocalClicked});

    // The -10 matches the shift that List gives its panel to make room for the scroll bar, so that
    // a heading stands over its column.
    SceneObject& headings = window.CreateChild("Headings", {-10, 199});
    const TextStyle heading = Text::Strong.Sized(17);
    Caption(headings, "leaderboards_rank", heading, {Column::Rank, 0}, {90, 28});
    Caption(headings, "leaderboards_player", heading.Aligned(TextAlign::Left), {Column::Name, 0}, {270, 28});
    // One heading for two columns: its middle is (52 + 158) / 2 + 22 = 127, so it reaches from 32
    // to 222, over the star and the bar.
    Caption(headings, "leaderboards_level", heading, {(Column::Level + Column::Progress) / 2 + 22, 0}, {190, 28});
    Caption(headings, "leaderboards_citizens", heading, {Column::Citizens, 0}, {130, 28});

    Picture(window, "Board", "skin/tray", {0, -30}, {792, 424});
    // The height fits seven whole rows: 7 * 52 plus six gaps of 4 is 388, and the list's padding
    // of 4 at both ends makes 396.
    view.recyclerView = RecyclingList(window, "List", ScrollView::Movement::Vertical, {0, -27}, {764, 396},
                                      Template("LeaderboardItem", BuildRow), 4);
    view.emptyLabel = Label(window, "EmptyNote", Text::Figure.Sized(22), {0, -164}, {640, 70});
    // A child of the note, so switching the note's object on or off takes the picture with it.
    Picture(view.emptyLabel->Object(), "Icon", "leaderboards", {0, 96}, {104, 104});

    view.footerTextLabel = Label(window, "Footer", Text::Strong, {0, -274}, {790, 50});
    // The label itself becomes the button, and without greying it still reads as plain text while
    // it is disabled.
    view.footerTextButton = MakeButton(*view.footerTextLabel, {&view, &View::OnLoginClicked});
    view.footerTextButton->greyWhenDisabled = false;
}

} // namespace MTR::Screens
