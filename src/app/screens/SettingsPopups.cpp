/*
 * Lays out the settings window and the window for choosing a language. The settings hold a row of
 * switches, a row of larger buttons, two links to legal texts and a version line, and their clicks
 * go straight to the view. The language window makes a card for each row of the LanguageEntries
 * table. A click on a card takes a detour through ButtonWithParameter, so that one handler in the
 * view serves all languages.
 */
#include "app/screens/PopupFrame.h"
#include "app/screens/Screens.h"
#include "engine/text/Localization.h"
#include "ui/layout/ButtonWithParameter.h"
#include "ui/layout/UIGridPivot.h"
#include "ui/settings/LanguagePopup.h"
#include "ui/settings/SettingsPopup.h"

namespace MTR::Screens {
namespace {

using namespace Kit;

/// The offered languages, each named in its own script by the text "language_name_" + its enum name, which reads
/// the same in every column. `Chinese_Traditional` is left out: choosing it gives simplified Chinese.
struct LanguageEntry {
    ELanguage language;
    const char* textKey;
};

// The order here is the order on screen, filled line by line. The 26 entries take seven lines of
// four, the last one half full, so two more fit before an eighth line is needed.
constexpr LanguageEntry LanguageEntries[] = {
    {ELanguage::English, "language_name_English"},
    {ELanguage::Chinese_Simplified, "language_name_Chinese_Simplified"},
    {ELanguage::Chinese_Taiwan, "language_name_Chinese_Taiwan"},
    {ELanguage::Japanese, "language_name_Japanese"},
    {ELanguage::Indonesian, "language_name_Indonesian"},
    {ELanguage::Malay, "language_name_Malay"},
    {ELanguage::Danish, "language_name_Danish"},
    {ELanguage::German, "language_name_German"},
    {ELanguage::Spanish, "language_name_Spanish"},
    {ELanguage::SpanishLA, "language_name_SpanishLA"},
    {ELanguage::Filipino, "language_name_Filipino"},
    {ELanguage::French, "language_name_French"},
    {ELanguage::Italian, "language_name_Italian"},
    {ELanguage::Dutch, "language_name_Dutch"},
    {ELanguage::Norwegian, "language_name_Norwegian"},
    {ELanguage::Polish, "language_name_Polish"},
    {ELanguage::PortugeseBrasil, "language_name_PortugeseBrasil"},
    {ELanguage::Portugese, "language_name_Portugese"},
    {ELanguage::Swedish, "language_name_Swedish"},
    {ELanguage::Vietnamese, "language_name_Vietnamese"},
    {ELanguage::Turkish, "language_name_Turkish"},
    {ELanguage::Russian, "language_name_Russian"},
    {ELanguage::Korean, "language_name_Korean"},
    {ELanguage::Thai, "language_name_Thai"},
    {ELanguage::Arabic, "language_name_Arabic"},
    {ELanguage::Farsi, "language_name_Farsi"},
};

void AddSettingsPopup(Gui& gui) {
    using View = SettingsPopupView;
    // Wide enough for four switches whose names and states stay on one line in every language.
    constexpr Vector2 SwitchSize{192, 164};
    // Four switches of 192 with three gaps of 8 take 792 of the 808 in the well, so a fifth switch
    // or a wider one needs a wider window.
    const auto popup = Popup<SettingsPopupState, View>(gui, "SettingsPopup", {864, 500}, "settings_title");
    SceneObject& window = popup.window;
    View& view = popup.view;

    SceneObject& switches = Row(Well(window, {0, 96}, {808, 188}).Object(), "Switches", {0, -2}, 8);
    // Returns a pointer so that the result can go straight into the view's fields. The lambda is
    // used only while the popup is built, but the click handler keeps the address of the view.
    const auto addSwitch = [&](const char* name, const char* icon, const char* key, void (View::*onClick)()) {
        ButtonWidget& card = ChoiceCard(switches, name, icon, key, {}, SwitchSize, {&view, onClick});
        IconOf(card).SetSize({72, 72});
        return &card;
    };
    // The first three switches get no text key, so their texts are left to the view, while the
    // last has a fixed one.
    view.MusicButton = addSwitch("MusicButton", "music", "", &View::OnMusicClicked);
    view.EffectsButton = addSwitch("EffectsButton", "sound", "", &View::OnEffectsClicked);
    view.NotificationsButton = addSwitch("NotificationsButton", "notifications", "", &View::OnNotificationsClicked);
    view.ChristmasButton = addSwitch("ChristmasButton", "christmas", "option_christmas", &View::OnChristmasClicked);

    SceneObject& entries = Row(window, "Entries", {0, -54}, 8);
    // Like addSwitch, but makes plain buttons in a hue of their own. Three of 256 with two gaps of
    // 8 take 784 of the window's 864.
    const auto addEntry = [&](const char* name, Hue hue, const char* icon, const char* key, void (View::*onClick)()) {
        return &Button(entries, name, hue, key, {}, {&view, onClick}, {256, 70}, icon);
    };
    view.LanguageButton = addEntry("LanguageButton", Hue::Green, "flag", "", &View::OnLanguageClicked);
    // The view gets the icon as well as the button, so it can change the flag along with the text,
    // which has no key here.
    view.LanguageIcon = IconOf(*view.LanguageButton);
    // The result is dropped because the view keeps no reference to this button; its click still
    // arrives there.
    addEntry("OtherGamesButton", Hue::Blue, "more_games", "option_other_games", &View::OnOtherGamesClicked);
    view.NewGameButton =
        addEntry("NewGameButton", Hue::Red, "new_game", "option_start_new_game", &View::OnNewGameClicked);

    constexpr Vector2 LinkSize{300, 50};
    Button(window, "TermsButton", Hue::Grey, "terms_of_service", {-156, -132}, {&view, &View::OnTermsOfServiceClicked},
           LinkSize);
    Button(window, "PrivacyButton", Hue::Grey, "privacy_policy", {156, -132}, {&view, &View::OnPrivacyPolicyClicked},
           LinkSize);
    view.VersionLabel = Label(window, "Version", Text::Note, {0, -190}, {600, 26});
}

// The card is made with an empty action, and its click is connected at the end. It goes to
// ButtonWithParameter on the same object, which calls OnLanguageSelected on the view's object. The
// LanguageItem beside it holds the language that the card stands for.
void AddLanguageEntry(SceneObject& grid, const LanguageEntry& entry, LanguagePopupView& view) {
    // Used without a check, so a language may stand in the table only if Language::Get knows it.
    const Language& language = *Language::Get(entry.language);
    ButtonWidget& card = Card(grid, "Language_" + language.Id(), {}, {218, 68}, {});
    SceneObject& object = card.Object();
    Picture(object, "Flag", language.FlagSprite(), {-70, 3}, {52, 38});
    // Two lines high, for the names that carry their country.
    LabelWidget& name = Label(object, "Name", Text::Strong.Aligned(TextAlign::Left), {28, 3}, {128, 50});
    // The label takes the language of the entry and not the one in use, as the name is written in
    // its own script.
    name.language = language.Name();
    // The text is looked up once and set directly. No key is needed, because the name stays the
    // same when the player changes the language.
    name.SetText(Localization::Get(entry.textKey));

    object.AddComponent<LanguageItem>().language = entry.language;
    auto& sender = object.AddComponent<ButtonWithParameter>();
    // Target and method belong together: the method is a member of LanguagePopupView, so the
    // target must be the object that carries that view.
    sender.Target = view.Object();
    sender.SetMethod(&LanguagePopupView::OnLanguageSelected);
    card.Clicked.Add(&sender, &ButtonWithParameter::OnClick);
}

void AddLanguagePopup(Gui& gui) {
    const auto popup = Popup<LanguagePopupState, LanguagePopupView>(gui, "LanguagePopup", {956, 606}, "language_title");
    // This is the centre of the first card. With a step of 222 the four columns lie at -333, -111,
    // 111 and 333, evenly around the middle. Seven lines in steps of 72 run from 206 down to -226,
    // and the last cards end at -260, inside the window's edge at -303. An eighth line would end
    // at -332, outside it.
    auto& grid = popup.window.CreateChild("Languages", {-333, 206}).AddComponent<UIGridPivot>();
    grid.maxPerLine = 4;
    grid.cellWidth = 222;
    grid.cellHeight = 72;
    for (const LanguageEntry& entry : LanguageEntries)
        AddLanguageEntry(grid.Object(), entry, popup.view);
}

} // namespace

void AddSettingsPopups(Gui& gui) {
    AddSettingsPopup(gui);
    AddLanguagePopup(gui);
}

} // namespace MTR::Screens
