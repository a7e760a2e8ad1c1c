/*
 * Lays out the online screens: a menu, the popup for gifts and friend codes, and the popups for
 * logging in and for creating a player name. The last two share AddNameAndPassword, which builds
 * their upper part, and each adds its own buttons below. The popups that need a connection also
 * get a note under the window that says it is missing. Texts typed by the player are read by the
 * views, which receive the input fields here.
 */
#include "app/screens/PopupFrame.h"
#include "app/screens/Screens.h"
#include "engine/base/Settings.h"
#include "ui/social/OnlineNotices.h"
#include "ui/social/OrvaneMenuPopupView.h"
#include "ui/social/QRPCreatePopup.h"
#include "ui/social/QRPLoginPopup.h"
#include "ui/social/SocialPopupState.h"
#include "ui/social/SocialPopupView.h"

namespace MTR::Screens {
namespace {

using namespace Kit;

constexpr TextStyle FieldCaption = Text::Strong.Aligned(TextAlign::Automatic);

/// A strip that hangs below the window, so that the window looks whole without it.
SceneObject& AddOfflineNote(const PopupFrame& popup) {
    // The strip's centre lies 22 below the window's lower edge and the strip is 52 high, so its
    // top 4 still overlap the window and no gap shows. In a window 520 high the centre is at -282.
    // The height is read once, so the strip does not follow if the paper is resized afterwards.
    const Vector2 size{400, 52};
    SceneObject& strip =
        Picture(popup.window, "OfflineNote", "skin/tray", {0, -popup.paper.Height() / 2 - 22}, size).Object();
    SceneObject& row = Row(strip, "Row", {0, 2}, 8);
    Picture(row, "Icon", "warning", {}, {32, 32});
    // Leaves 80 of the width for the icon, the gap and the ends of the strip, so the text gets 320
    // by 40.
    SnugLabel(row, "Label", Text::Figure.Sized(18), size - Vector2{80, 12}).SetKey(OnlineNotices::CannotConnectKey);
    return strip;
}

void AddMenu(Gui& gui) {
    using View = OrvaneMenuPopupView;
    struct Choice {
        const char* name;
        const char* icon;
        const char* key;
        void (View::*onClick)();
    };
    // The order decides the place: three to a row, from left to right.
    constexpr Choice Choices[] = {
        {"YouButton", "account", "QRP_MENU_YOU", &View::OnYouClicked},
        {"FriendsButton", "friends", "QRP_MENU_FRIENDS", &View::OnFriendsClicked},
        {"GiftsButton", "gift", "QRP_MENU_GIFTS", &View::OnGiftsClicked},
        {"MoreGamesButton", "more_games", "QRP_MENU_MORE_GAMES", &View::OnMoreGamesClicked},
        {"NewsletterButton", "newsletter", "QRP_MENU_NEWSLETTER", &View::OnNewsletterClicked},
        {"HelpButton", "help", "QRP_MENU_HELP", &View::OnFAQClicked},
    };
    constexpr int Columns = 3;

    auto popup = Popup<OrvaneMenuPopupState, View>(gui, "OnlineMenuPopup", {660, 520}, "QRP_MENU_TITLE");
    // Read once while the popup is built, so a later change of the setting does not reach this
    // state.
    popup.state.faqURL = Settings::GetString("links.help");
    popup.state.rewardSpeedups = SpriteWidget::Find("reward_speedups");

    int index = 0;
    for (const Choice& choice : Choices) {
        const int column = index % Columns, row = index / Columns;
        // Entry 0 lands at (-196, 120) and entry 5 at (196, -52). A third row would be centred at
        // -224, on top of the well with the friend code at -180.
        const Vector2 at{float(column - 1) * 196, 120 - float(row) * 172};
        ChoiceCard(popup.window, choice.name, choice.icon, choice.key, at, {184, 164}, {&popup.view, choice.onClick});
        ++index;
    }
    SceneObject& well = Well(popup.window, {0, -180}, {572, 64}).Object();
    popup.view.friendcodeLabel = Label(well, "Friendcode", Text::Heading.Sized(22), {}, {540, 52});
}

// From top to bottom: a well with the player's own code to share, a well to enter a code, and
// links to two social networks. The two wells use the same columns, with pictures at -228 and
// texts centred on 62, so they should be changed together.
void AddGifts(Gui& gui) {
    using View = SocialPopupView;
    auto popup = Popup<SocialPopupState, View>(gui, "SocialPopup", {680, 520}, "social_title");
    SceneObject& window = popup.window;
    View& view = popup.view;
    view.panelBackground = popup.paper;
    view.offlineNote = AddOfflineNote(popup);

    SceneObject& share = Well(window, {0, 132}, {600, 136}).Object();
    Picture(share, "Icon", "friends", {-228, 0}, {104, 104});
    view.FriendcodeLabel = Label(share, "Friendcode", Text::Heading.Aligned(TextAlign::Automatic), {62, 30}, {436, 44});
    Caption(share, "social_share_hint", Text::Body.Sized(18).Aligned(TextAlign::Automatic), {62, -22}, {436, 60});

    SceneObject& redeem = Well(window, {0, -24}, {600, 152}).Object();
    Picture(redeem, "Icon", "gift", {-228, 0}, {104, 104});
    Caption(redeem, "social_redeem_hint", FieldCaption, {62, 40}, {436, 48});
    view.RedeemInputbox = TextField(redeem, "CodeField", "social_enter_code", {-20, -22}, {272, 56});
    // Submitting the field does the same as pressing the button beside it, so the handler has to
    // cope with being called from either.
    view.RedeemInputbox->Submitted.Add(&view, &View::OnRedeemClicked);
    view.RedeemButton = Button(redeem, "RedeemButton", Hue::Green, "social_redeem", {203, -24},
                               {&view, &View::OnRedeemClicked}, {154, 60});

    Caption(window, "social_follow", Text::Note.Sized(18), {0, -124}, {600, 30});
    // The view keeps the object here and not the button, hence the call to Object() at the end.
    view.facebookButton = Button(window, "FacebookButton", Hue::Blue, "social_facebook", {-116, -178},
                                 {&view, &View::OnFacebookClicked}, {216, 60}, "like")
                              .Object();
    view.twitterButton = Button(window, "TwitterButton", Hue::Blue, "social_twitter", {116, -178},
                                {&view, &View::OnTwitterClicked}, {216, 60}, "chat")
                             .Object();
}

/// The upper part of both player-name popups, which are the same size.
void AddNameAndPassword(const PopupFrame& popup, PlayerNamePopupView& view, const std::string& introKey,
                        const Action<>& submit) {
    // The places below are fixed numbers meant for PlayerNamePopupSize. The well ends at y = -32,
    // and what a popup adds must stay beneath that.
    view.panelBackground = popup.paper;
    view.offlineNote = AddOfflineNote(popup);
    Caption(popup.window, introKey, Text::Body.Sized(20), {0, 176}, {520, 60});

    SceneObject& well = Well(popup.window, {0, 52}, {520, 168}).Object();
    // Adds one line with an icon and a field. Any change in either field reaches the same handler
    // in the view, and submitting either one runs the action that the popup also gives its main
    // button. The returned reference is stored in the view.
    const auto addField = [&](const char* name, const char* icon, const char* hintKey, float y) -> TextInput& {
        Picture(well, "Icon", icon, {-216, y}, {52, 52});
        TextInput& field = TextField(well, name, hintKey, {32, y}, {420, 58});
        field.Changed.Add(&view, &PlayerNamePopupView::OnInputChanged);
        field.Submitted.Add(submit);
        return field;
    };
    // The lines lie 37 above and below the middle of the well, so two fields of 58 have a gap of
    // 16 between them.
    view.PlayerNameInputbox = addField("NameField", "account", "QRP_PLAYER_NAME", 37);
    view.PasswordInputbox = addField("PasswordField", "key", "QRP_PASSWORD", -37);
    // Set afterwards, because addField makes both fields alike and only this one has to hide what
    // is typed.
    view.PasswordInputbox->isPassword = true;
}

constexpr Vector2 PlayerNamePopupSize{600, 530};

// The popup has two parts: the fields with the login button above the divider, and below it the
// way to the popup for a new name.
void AddLogin(Gui& gui) {
    using View = QRPLoginPopupView;
    auto popup = Popup<QRPLoginPopupState, View>(gui, "LoginPopup", PlayerNamePopupSize, "QRP_LOGIN_TITLE");
    // Made once and passed on twice, so the fields and the login button cannot come to do
    // different things.
    const Action<> logIn{&popup.view, &View::OnLoginClicked};
    AddNameAndPassword(popup, popup.view, "QRP_LOGIN_INTRO", logIn);

    popup.view.LoginButton = Button(popup.window, "LoginButton", Hue::Green, "QRP_LOGIN", {0, -80}, logIn, {260, 66});
    Picture(popup.window, "Divider", "skin/white", {0, -134}, {520, 2}).color = Colors::Slate.WithAlpha(0.3f);
    Caption(popup.window, "QRP_NO_NAME_YET", FieldCaption, {-124, -180}, {264, 56});
    Button(popup.window, "NewNameButton", Hue::Blue, "QRP_CREATE_TITLE", {140, -182},
           {&popup.view, &View::OnCreateClicked}, {240, 58});
}

// Adds the naming rules and the acceptance of the terms to the shared fields. The create action
// serves the fields as well as the button, so submitting a field calls the handler without the
// button being pressed.
void AddCreate(Gui& gui) {
    using View = QRPCreatePopupView;
    auto popup = Popup<QRPCreatePopupState, View>(gui, "CreateNamePopup", PlayerNamePopupSize, "QRP_CREATE_TITLE");
    View& view = popup.view;
    const Action<> create{&view, &View::OnCreateClicked};
    AddNameAndPassword(popup, view, "QRP_CREATE_INTRO", create);
    Caption(popup.window, "QRP_CREATE_RULES", Text::Note, {0, -54}, {520, 36});

    SpriteWidget& box = Picture(popup.window, "TermsCheckbox", "skin/checkbox", {-234, -106}, {44, 44});
    // Only the box takes the press; the caption beside it is plain text.
    MakeButton(box, {&view, &View::OnTickClicked});
    // A child of the box, so it moves with it, and slightly off its centre. The view keeps the
    // object to switch the tick on and off.
    view.TOSTick = Picture(box.Object(), "Tick", "tick", {3, 4}, {44, 44}).Object();
    // The terms start out as not accepted, so the player has to tick the box.
    view.TOSTick->SetActive(false);
    Caption(popup.window, "QRP_ACCEPT_TERMS", FieldCaption, {-38, -106}, {312, 52});
    Button(popup.window, "TermsButton", Hue::Blue, "QRP_READ_TERMS", {196, -108}, {&view, &View::OnTOSClicked},
           {128, 50});
    view.CreateButton = Button(popup.window, "CreateButton", Hue::Green, "QRP_CREATE", {0, -184}, create, {260, 66});
}

} // namespace

void AddSocialPopups(Gui& gui) {
    AddMenu(gui);
    AddGifts(gui);
    AddLogin(gui);
    AddCreate(gui);
}

} // namespace MTR::Screens
