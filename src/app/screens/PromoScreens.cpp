/*
 * Lays out the list of other games and the popup that promotes a single game. Each popup's state
 * gets its own OrvaneGames component, placed on the state's object. The list is filled from a
 * template whose entries BuildEntry makes, and a note stands in the same well for when there is
 * nothing to list. Adding the promotion also creates the scheduler, but only if none is available
 * yet, so adding the screens again does not make a second one.
 */
#include "app/screens/PopupFrame.h"
#include "app/screens/Screens.h"
#include "online/promo/OrvaneGamesPopupScheduler.h"
#include "ui/promo/OtherGameItem.h"
#include "ui/promo/OtherGamesPopupState.h"
#include "ui/promo/OtherGamesPopupView.h"
#include "ui/promo/PromoPopupState.h"
#include "ui/promo/PromoPopupView.h"
#include "ui/social/OnlineNotices.h"

namespace MTR::Screens {
namespace {

using namespace Kit;

constexpr Vector2 EntrySize{580, 108};

// Builds one row of the list on the object it is given. The download button calls the
// OtherGameItem of the same row, so each row answers for its own game. Across the row's 580 the
// icon covers -276 to -192, the title -176 to 80 and the button 98 to 274, so a wider title would
// run into the button.
void BuildEntry(SceneObject& entry) {
    entry.AddComponent<SpriteWidget>("skin/row", EntrySize);
    auto& item = entry.AddComponent<OtherGameItem>();
    item.icon = entry.CreateChild("Icon", {-234, 0}).AddComponent<TextureWidget>(Vector2{84, 84});
    item.titleLabel = Label(entry, "Title", Text::Heading.Aligned(TextAlign::Automatic), {-48, 0}, {256, 84});
    Button(entry, "DownloadButton", Hue::Green, "other_games_download", {186, -2},
           {&item, &OtherGameItem::OnDownloadButtonClick}, {176, 60});
}

// The text is chosen once, when the popup is built: without a server it says that there is no
// connection, and not that the list is empty.
SceneObject& AddEmptyNote(SceneObject& parent) {
    SceneObject& note = parent.CreateChild("EmptyNote");
    Rays(note, {0, 44}, 240);
    Picture(note, "Icon", "more_games", {0, 44}, {88, 88});
    Caption(note, OrvaneGames::HasServer() ? "other_games_empty" : OnlineNotices::CannotConnectKey, Text::Body,
            {0, -100}, {520, 80});
    return note;
}

void AddOtherGames(Gui& gui) {
    auto popup =
        Popup<OtherGamesPopupState, OtherGamesPopupView>(gui, "OtherGamesPopup", {700, 520}, "QRP_MENU_MORE_GAMES");
    SceneObject& well = Well(popup.window, {0, -6}, {624, 412}).Object();
    ScrollView& list = List(well, "List", ScrollView::Movement::Vertical, {}, {604, 396});
    popup.view.Scrollview = list;
    // Lies in the same well as the list, so the view has to show one or the other.
    popup.view.emptyNote = AddEmptyNote(well);

    popup.state.qrGames = popup.state.Object().AddComponent<OrvaneGames>();
    popup.state.OtherGameItemTemplate = Template("OtherGameItem", BuildEntry);
    // A cell is the entry plus 6 in height, so rows follow each other every 114 with a gap of 6.
    popup.state.Grid = list.content->AddComponent<GridLayout>(EntrySize + Vector2{0, 6}, GridLayout::Direction::Down);
}

void AddPromotion(Gui& gui) {
    auto popup = Popup<PromoPopupState, PromoPopupView>(gui, "PromoPopup", {640, 480}, "promo_title");
    popup.state.qrGames = popup.state.Object().AddComponent<OrvaneGames>();
    popup.view.frame = popup.paper;
    // The picture below is made without a size, so the view receives the paper and this margin
    // along with it.
    popup.view.frameMargin = {64, 92};
    popup.view.promoImage = popup.window.CreateChild("Picture", {0, -6}).AddComponent<TextureWidget>();
    MakeButton(*popup.view.promoImage, {&popup.view, &PromoPopupView::OnPromoClicked}).reacts = false;

    // The first island makes it for all that follow.
    if (!OrvaneGamesPopupScheduler::IsAvailable())
        SceneObject::Create("OrvaneGamesPopupScheduler").AddComponent<OrvaneGamesPopupScheduler>();
}

} // namespace

void AddPromoPopups(Gui& gui) {
    AddOtherGames(gui);
    AddPromotion(gui);
}

} // namespace MTR::Screens
