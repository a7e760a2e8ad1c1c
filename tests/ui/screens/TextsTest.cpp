/*
 * Checks the translations from three sides: the table itself, the keys that the program asks for,
 * and the texts as they appear on screen. Small parsers read the table and scan the C++ sources
 * for literal keys passed to the localizing calls. The largest test tours the screens once per
 * language and gathers faults in a set, which it reports at the end. The last one switches the
 * language under an open popup and looks for English that stayed behind.
 */
#include "city/controller/Harborview.h"
#include "engine/base/Directories.h"
#include "engine/base/Files.h"
#include "engine/base/Regex.h"
#include "engine/base/Resources.h"
#include "engine/base/Settings.h"
#include "engine/text/Csv.h"
#include "engine/text/Localization.h"
#include "engine/widgets/ButtonWidget.h"
#include "engine/widgets/WidgetQuery.h"
#include "life/achievements/MTRAchievementManager.h"
#include "life/settings/MTRSettings.h"
#include "support/LoopbackServer.h"
#include "ui/hud/AchievementButton.h"
#include "ui/hud/HUDView.h"
#include "ui/layout/VantorRecyclerView.h"
#include "ui/popups/FindOnIsland.h"
#include "ui/progress/LevelUpPopup.h"
#include "ui/promo/OtherGamesPopupState.h"
#include "ui/screens/ScreenTest.h"
#include "ui/settings/LanguagePopup.h"
#include "ui/settings/SettingsPopup.h"
#include "ui/shop/ShopItem.h"
#include "world/grid/SceneObjectManager.h"

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

namespace MTR {
namespace {

namespace fs = std::filesystem;

/// What the table says about itself: the columns in file order and every row's cells after the key.
struct Table {
    // The key column is not in here, so the text for columns[i] is cell i + 1 of a row.
    std::vector<std::string> columns;
    std::vector<CsvRow> rows;
};

Table ReadTable() {
    // The text falls back to an empty one when the resource cannot be loaded, and at(0) then
    // throws if no row comes out of it.
    std::vector<CsvRow> rows = ParseCsv(Resources::LoadText("Localization").value_or(""));
    Table table{.columns = {rows.at(0).begin() + 1, rows.at(0).end()}};
    table.rows.assign(rows.begin() + 1, rows.end());
    return table;
}

/// The parts of a text that code fills in or reads: placeholders, forced line breaks and bold markup.
std::multiset<std::string> Fixtures(const std::string& text) {
    // Matches {0} and {0:N0}, a backslash followed by the letter n as the table spells a line
    // break, and [b] or [/b].
    static const std::regex Parts(R"(\{\d+(:[^}]*)?\}|\\n|\[/?b\])");
    // A multiset ignores order but keeps counts: a translation may turn "{0} of {1}" around, but
    // it may not lose one of two equal placeholders.
    std::multiset<std::string> parts;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), Parts); it != std::sregex_iterator(); ++it)
        parts.insert(it->str());
    return parts;
}

/// Source text with comments blanked out, string literals kept.
std::string WithoutComments(const std::string& text) {
    std::string out = text;
    for (std::size_t i = 0; i < out.size(); ++i) {
        // Literals are stepped over whole, so the two slashes of a web address inside a string do
        // not start a comment.
        if (out[i] == '"' || out[i] == '\'') {
            const char quote = out[i];
            for (++i; i < out.size() && out[i] != quote; ++i)
                i += out[i] == '\\';
        } else if (out.compare(i, 2, "//") == 0) {
            // Blanks are written up to the line's end and the newline stays, so the length of the
            // text and its lines are unchanged.
            for (; i < out.size() && out[i] != '\n'; ++i)
                out[i] = ' ';
        }
    }
    return out;
}

/// The arguments of the call whose opening parenthesis is at `open`, split at its own commas.
std::vector<std::string> Arguments(const std::string& text, std::size_t open) {
    // Starts with one empty argument, so a call without any gives one empty string and not an
    // empty list.
    std::vector<std::string> arguments(1);
    // Counts brackets opened inside the call. For (a, g(b, c), "x,y") the comma in g is at depth 1
    // and the one in the string is never looked at, which leaves three arguments.
    int depth = 0;
    for (std::size_t i = open + 1; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            const std::size_t start = i;
            // A backslash skips the character after it, so an escaped quote does not end the
            // string. The quotes stay in the argument because Literal looks for them.
            for (++i; i < text.size() && text[i] != '"'; ++i)
                i += text[i] == '\\';
            arguments.back() += text.substr(start, i - start + 1);
            continue;
        }
        // A closing bracket at depth 0 is the end of the call itself; any other one lowers the
        // depth and is copied like ordinary text.
        if (c == '(' || c == '{' || c == '[')
            ++depth;
        else if ((c == ')' || c == '}' || c == ']') && depth-- == 0)
            break;
        if (c == ',' && depth == 0)
            arguments.emplace_back();
        else
            arguments.back() += c;
    }
    return arguments;
}

/// A plain string literal, or nothing.
std::optional<std::string> Literal(const std::string& argument) {
    // The whole argument has to be one non-empty literal without escapes. Variables, joined
    // strings and the parameters of a declaration give nothing, so the scan passes over them.
    static const std::regex Plain(R"re(^\s*"([^"\\]+)"\s*$)re");
    std::smatch match;
    if (std::regex_match(argument, match, Plain))
        return match[1].str();
    return std::nullopt;
}

/// Where `name` is called in `text`: the positions of the opening parentheses. A name may end in "<" for a template,
/// whose arguments are skipped.
std::vector<std::size_t> Calls(const std::string& text, const std::string& name) {
    std::vector<std::size_t> opens;
    for (std::size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + 1)) {
        // The name must not be the tail of a longer one: "Button" is not found in "SetButton". A
        // qualifier in front, as in "MTR::", is fine.
        if (at > 0 && (std::isalnum(static_cast<unsigned char>(text[at - 1])) || text[at - 1] == '_'))
            continue;
        std::size_t open = at + name.size();
        // Goes on behind the first closing angle bracket. When there is none, npos + 1 wraps round
        // to 0, and the start of the text is then tested for a parenthesis.
        if (name.ends_with('<'))
            open = text.find('>', open) + 1;
        // The parenthesis must follow at once, which keeps "Localization::Get" from also counting
        // each "Localization::GetIn".
        if (open < text.size() && text[open] == '(')
            opens.push_back(open);
    }
    return opens;
}

/// The keys that the source passes as literals to the calls that localize, with the file they are in.
std::vector<std::pair<std::string, std::string>> KeysInSource() {
    // The name of each call, which of its arguments is a key, and whether "$1" and "$n" are added to it.
    const struct {
        // The arguments are numbered from 0. A call that localizes but is not listed here has its
        // keys left unchecked, so a new helper needs a row of its own.
        const char* name;
        int argument;
        bool counted = false;
    } Localizing[] = {
        {"Localization::Get", 0},
        {"Localization::GetIn", 1},
        {"Localized", 0},
        {"SetKey", 0},
        {"Caption", 1},
        {"SetButtonText", 1},
        {"Button", 3},
        {"ChoiceCard", 3},
        {"TextField", 2},
        {"Popup<", 3},
        {"QuantityKey", 1, true},
        {"counted", 0, true},
    };
    std::vector<std::pair<std::string, std::string>> keys;
    // Needs the source tree on disk, in "src" beside the assets folder.
    const fs::path source = fs::path(Directories::Current().assets).parent_path() / "src";
    for (const fs::directory_entry& file : fs::recursive_directory_iterator(source)) {
        if (file.path().extension() != ".cpp" && file.path().extension() != ".h")
            continue;
        std::ifstream stream(file.path());
        const std::string text = WithoutComments({std::istreambuf_iterator<char>(stream), {}});
        for (const auto& call : Localizing)
            for (const std::size_t open : Calls(text, call.name)) {
                const auto arguments = Arguments(text, open);
                // A call with fewer arguments than the key's position is skipped, which also keeps
                // the index within the list.
                if (const auto key =
                        call.argument < int(arguments.size()) ? Literal(arguments[call.argument]) : std::nullopt)
                    for (const char* ending : call.counted ? std::vector{"$1", "$n"} : std::vector{""})
                        keys.emplace_back(*key + ending, fs::relative(file.path(), source).string());
            }
    }
    return keys;
}

using TextsTest = Testing::ScreenTest;

TEST_F(TextsTest, EveryCellIsFilledAndKeepsWhatTheCodeFillsIn) {
    const Table table = ReadTable();
    std::set<std::string> needed;
    for (const Language* language : Language::AllLanguages)
        needed.insert(language->Name());
    // Compared as sets, so a language without a column fails just as a column without a language
    // does.
    EXPECT_EQ(std::set(table.columns.begin(), table.columns.end()), needed);
    // The loop below takes cell 1 of each row as the English text to compare with, so English has
    // to be the first column.
    ASSERT_EQ(table.columns.at(0), "English");

    for (const CsvRow& row : table.rows) {
        // Stops the test before a short row is read past its end.
        ASSERT_EQ(row.size(), table.columns.size() + 1) << row[0];
        const auto english = Fixtures(row[1]);
        for (std::size_t column = 1; column < table.columns.size(); ++column) {
            const std::string& cell = row[column + 1];
            SCOPED_TRACE(table.columns[column] + " " + row[0]);
            // Fails for an empty cell and for one that holds only blanks or tabs.
            EXPECT_FALSE(cell.find_first_not_of(" \t") == std::string::npos);
            EXPECT_EQ(Fixtures(cell), english) << cell;
        }
    }
}

TEST_F(TextsTest, EveryKeyThatTheCodeAndTheContentAskForIsInTheTable) {
    const auto keys = KeysInSource();
    // A scan that finds nothing would pass the loop below without checking a key.
    EXPECT_GT(keys.size(), 100u) << "the source was not found or not understood";
    for (const auto& [key, file] : keys)
        EXPECT_TRUE(Localization::Exists(key)) << key << " in " << file;

    // These keys come from the achievements' data and not from calls in the source, so the scan
    // above cannot see them.
    const auto* achievements = SceneObject::FindAll<MTRAchievementManager>().at(0);
    ASSERT_FALSE(achievements->Achievements.empty());
    for (const auto& definition : achievements->Achievements)
        for (const std::string& key : {definition->TitleSingular, definition->TitlePlural})
            EXPECT_TRUE(Localization::Exists(key)) << key;
}

/// Goes through every screen in every language that the language popup offers, and looks at each text shown.
class EveryScreenTest : public TextsTest {
protected:
    /// Smaller than this share of its style's size, a text stands out from its neighbours.
    static constexpr float SmallestFairScale = 0.9f;

    void SetUp() override {
        // Other games to list, so that their entries are looked at too.
        const auto picture = folder.Path() / "picture.png";
        Image(200, 200, 0xff3060c0).SavePng(picture);
        server.On("/picture", {.body = *Files::ReadText(picture)});
        Json::Array games;
        for (const std::string name : {"Farm", "Railway"})
            games.push_back(Json::Object{{"appId", name},
                                         {"displayName", name},
                                         {"appIconUrl", server.Url("/picture")},
                                         {"largeImageUrl", server.Url("/picture")}});
        server.On("/googleplay/", {.body = Json(games).ToString()});
        // The address has to be in place before the base SetUp, which starts the game.
        Settings::Override("promoUrl", server.Url());
        TextsTest::SetUp();
        // Missing keys show up only as log messages. Catching them here turns each into a fault,
        // next to those that Look finds.
        Log::MessageReceived().Add([this](LogType, const std::string& text) {
            if (text.find("text for the key") != std::string::npos)
                faults.insert(text);
        });
        // Large amounts make the numbers in the labels long, which puts the boxes to a harder
        // test.
        City().GiveCurrencies(Currencies{{"Cash", 1234567}, {"Gold", 12345}});
        // One building stays under construction and the other is finished, so that the tour sees
        // the building popup in both states.
        construction = &Place("cottage");
        farm = &Place("vegetable_farm");
        farm->FinishConstruction();
        DismissPopups();
    }

    void Look(const std::string& screen) {
        for (const LabelWidget* label : WidgetQuery::VisibleLabels()) {
            // An empty label has nothing that could be missing or too wide.
            if (label->Text().empty())
                continue;
            const std::string key = label->Key().empty() ? "" : " (" + label->Key() + ")";
            // Begins with the language and ends with the text, so that each reported fault can be
            // found without running the tour again.
            const std::string where =
                language + " " + screen + " " + label->Object().Path() + key + ": " + label->Text();
            if (label->LacksGlyph())
                faults.insert("missing glyph in " + where);
            if (label->Overflows())
                faults.insert("overflow in " + where);
            // A label may shrink its text to fit. Down to 90 % that passes; a scale of 0.85 is
            // reported as "shrunk to 85 %".
            if (label->Scale() < SmallestFairScale)
                faults.insert("shrunk to " + std::to_string(std::lround(label->Scale() * 100)) + " % in " + where);
            const int lines = label->Metrics().lineCount;
            // Catches a text that would fit one line at full size by its box but was broken into
            // several.
            if (label->LinesAtFullSize() == 1 && lines > 1)
                faults.insert(std::to_string(lines) + " lines in a box for one in " + where);
            if (CrowdsItsButton(*label))
                faults.insert(std::to_string(lines) + " lines filling their button in " + where);
        }
    }

    /// A text that wraps inside a button keeps clear of the button's top and bottom edges, or it reads as cut off.
    static bool CrowdsItsButton(const LabelWidget& label) {
        constexpr float LeastMargin = 4;
        // A label outside a button has no face to compare with and is never reported here.
        const ButtonWidget* button = label.Object().GetComponentInParent<ButtonWidget>();
        const Widget* face = button ? button->Object().GetComponent<Widget>() : nullptr;
        if (!face || label.Metrics().lineCount < 2)
            return false;
        // The margin counts at both edges: a text 40 high needs a button of at least 48.
        return label.TextRect().height + 2 * LeastMargin > face->WorldRect().height;
    }

    void TapAndLook(const std::string& button, const std::string& screen) {
        Tap(button);
        Look(screen);
    }

    /// Scrolls the open list from end to end.
    void LookThroughList(const std::string& screen) {
        auto lists = Popups().Object().GetComponentsInChildren<VantorRecyclerView>();
        for (VantorRecyclerView* list : lists) {
            if (!list->Object().IsActiveInHierarchy())
                continue;
            // Look sees visible labels only, so the list is moved in 21 stops, from 0 in steps of
            // 0.05 to 1. The short wait lets it show the entries for the new position.
            for (int step = 0; step <= 20; ++step) {
                list->SetScrollPosition(float(step) / 20);
                game->Wait(0.05);
                Look(screen);
            }
        }
    }

    // Runs once per language on the same city, so each part closes what it opened and undoes what
    // it switched.
    void Tour() {
        HUDView& hud = *SceneObject::FindAll<HUDView>().at(0);
        // The tutorial ended in SetUp, so its button is brought back by hand for this look and
        // hidden again afterwards.
        hud.SetTutorialButton(true);
        Look("HUD in the tutorial");
        TapAndLook("QuitTutorialButton", "quit tutorial");
        DismissPopups();
        hud.SetTutorialButton(false);
        Look("HUD");
        TapAndLook("SettingsButton", "settings");
        const char* const Switches[] = {"MusicButton", "EffectsButton", "NotificationsButton"};
        for (const char* button : Switches)
            Tap(button);
        Look("settings switched off");
        // A second tap puts each switch back, or the next language would begin with them off.
        for (const char* button : Switches)
            Tap(button);
        TapAndLook("LanguageButton", "languages");
        DismissPopups();
        TapAndLook("SettingsButton", "settings");
        TapAndLook("OtherGamesButton", "other games");
        DismissPopups();

        TapAndLook("ShopButton", "shop");
        for (const char* category :
             {"ResidentialButton", "CommercialButton", "CommunityButton", "DecorationsButton", "PowerButton"}) {
            TapAndLook(category, category);
            LookThroughList(category);
            Tap("BackButton");
        }
        Tap("ResidentialButton");
        // The card is picked by the name of the building's object, which is the same in every
        // language, unlike the text on the card.
        for (ShopItem* card : SceneObject::FindAll<ShopItem>())
            if (std::get<Ref<MTRBuilding>>(card->Item)->Object().name == "cottage")
                game->Tap(card->Object());
        Settle();
        Look("buy building");
        DismissPopups();
        Tap("ShopButton");
        TapAndLook("CurrenciesButton", "currencies");
        DismissPopups();

        // First the building still under construction, then the finished farm, as their popups
        // offer different buttons.
        for (MTRBuilding* building : {construction, farm}) {
            building->ClickHandler(building->Object());
            Settle();
            Look("building popup");
            DismissPopups();
        }
        for (const char* button : {"AdvisorButton", "RoadsButton", "RewardsButton", "LeaderboardsButton",
                                   "SocialButton", "TimewarpButton"}) {
            TapAndLook(button, button);
            // Does nothing for a popup that has no active list.
            LookThroughList(button);
            DismissPopups();
        }
        for (const char* choice : {"YouButton", "FriendsButton", "GiftsButton"}) {
            // Opened anew for each choice, since DismissPopups at the end of the round closes this
            // menu as well.
            Tap("SocialButton");
            TapAndLook(choice, choice);
            if (std::string(choice) == "YouButton")
                TapAndLook("NewNameButton", "new name");
            DismissPopups();
        }
        for (const Ref<AchievementButton>& button : hud.AchievementButtons) {
            // Tapping needs a button that is shown, and not every slot has to be in use.
            if (!button->Object().IsActiveInHierarchy())
                continue;
            game->Tap(button->Object());
            Settle();
            Look("achievement " + button->Object().name);
            DismissPopups();
        }
        // The bar that stands in for the HUD while the player places or demolishes.
        TapAndLook("DemolishButton", "demolishing");
        // Leaves the demolishing mode, which is not a popup and so is not ended by DismissPopups.
        Tap("CancelButton");
        FindOnIsland<Harborview>()->StartBuilding(SceneObjectManager::Instance()->GetTemplateWithName("cottage"));
        Settle();
        Look("placing");
        Tap("CancelButton");
        for (const char* button : {"AddCashButton", "AddGoldButton"}) {
            TapAndLook(button, "video");
            // The video covers the screen and has to go before the popups behind it can be closed.
            Tap("CloseVideo");
            DismissPopups();
        }
        // These are objects on the island, tapped by name like any button.
        for (const char* onIsland : {"buy_sign", "exchange_office", "hydro_station"}) {
            TapAndLook(onIsland, onIsland);
            DismissPopups();
        }
        // Puts a fixed level and reward into the popup, so every language is measured with the
        // same content.
        Open<LevelUpPopupState>().UpdateElements(12, Currencies{{"Gold", 5}, {"Cash", 2500}});
        Settle();
        Look("level up");
        DismissPopups();
        // One currency short at a time, so the popup is seen once for cash and once for gold.
        for (const Currencies& missing : {Currencies{{"Cash", 23456}}, Currencies{{"Gold", 789}}}) {
            Popups().OpenYouNeedMore(missing, true, {});
            Settle();
            Look("you need more");
            Tap("MoreCashGoldPopup/Window/CloseButton");
        }
        Popups().ShowReceiveRewardPopup(Currencies{{"Cash", 98765}, {"Gold", 321}});
        Settle();
        Look("reward");
        DismissPopups();
        // The tutorial's messages, in the popup that shows them.
        for (const CsvRow& row : ReadTable().rows) {
            if (!row[0].starts_with("tutorial_"))
                continue;
            // Shows each message in a popup of the same kind without playing the tutorial, with
            // the title and button it is given here.
            Popups().RequestGenericPopup("thumbsup", Localization::Get("tutorial"), Localization::Get(row[0]),
                                         Localization::Get("continue_message"), {});
            Settle();
            Look(row[0]);
            DismissPopups();
        }
    }

    Testing::LoopbackServer server;
    std::string language;
    // A set, so a fault met again on a later look is reported once. Collecting the faults lets the
    // tour go on to the end.
    std::set<std::string> faults;
    MTRBuilding* construction = nullptr;
    MTRBuilding* farm = nullptr;
};

TEST_F(EveryScreenTest, EveryScreenInEveryLanguageHasAllItsGlyphsAndFits) {
    // Taken from the popup's own entries, so a language added there is toured without a change
    // here. The popup is closed, hence the inactive objects.
    std::vector<ELanguage> offered;
    for (const LanguageItem* entry : Popups().Object().GetComponentsInChildren<LanguageItem>(Inactive::Include))
        offered.push_back(entry->language);
    // Without entries neither loop below would look at anything, and the test would pass.
    ASSERT_GE(offered.size(), 25u);
    for (const ELanguage entry : offered) {
        const Language& row = *Language::Get(entry);
        language = row.Id();
        MTRSettings::Instance().SetLanguage(row);
        Tour();
    }
    // Where other games can be installed, the list offers them; its texts follow the language while it is open.
    auto& otherGames = Open<OtherGamesPopupState>();
    otherGames.qrGames->Initialise(
        "self", [](const std::string&, const std::string&, const std::string&) {},
        [](const std::string&) { return false; }, 480);
    // Fetches the list that the local server was given in SetUp and hands the result to the
    // popup's PopulateGrid.
    otherGames.qrGames->GetMoreGamesList(true, {&otherGames, &OtherGamesPopupState::PopulateGrid}, false);
    Settle();
    // The popup stays open through all languages, so its entries have to change in place and are
    // not built by a new opening.
    for (const ELanguage entry : offered) {
        language = Language::Get(entry)->Id();
        MTRSettings::Instance().SetLanguage(*Language::Get(entry));
        Look("other games listed");
    }
    for (const std::string& fault : faults)
        ADD_FAILURE() << fault;
}

TEST_F(TextsTest, ChoosingALanguageChangesEveryTextOnScreenAtOnce) {
    // Each English text as a pattern, with what the code fills in left open.
    std::vector<std::pair<std::string, std::regex>> english;
    const Table table = ReadTable();
    // One is added because the key takes up cell 0. If the column is missing, this gives
    // columns.size() + 1, which the next line rejects before a row is read there.
    const auto german = std::ranges::find(table.columns, "German") - table.columns.begin() + 1;
    ASSERT_LT(std::size_t(german), table.columns.size() + 1);
    // Looks for a placeholder whose braces are already escaped, so it works only after Special has
    // been applied.
    static const std::regex Placeholder(R"(\\\{\d+\\\})");
    static const std::regex Special(R"([.^$|()\[\]{}*+?\\])");
    for (const CsvRow& row : table.rows) {
        // Leaves out texts that are the same in both languages and those under four bytes, which
        // could match something else by chance.
        if (row[1] == row[german] || row[1].size() < 4 || Localization::GetIn("German", row[0]) == row[1])
            continue;
        // Get still answers in English here, so the patterns have to be built before the language
        // is switched. "Level {0}" becomes "Level \{0\}" and then "Level .*".
        std::string pattern = std::regex_replace(Localization::Get(row[0]), Special, R"(\$&)");
        pattern = std::regex_replace(pattern, Placeholder, ".*");
        english.emplace_back(row[0], std::regex(pattern));
    }

    Open<SettingsPopupState>();
    Tap("LanguageButton");
    Tap("Language_German");
    ASSERT_EQ(MTRSettings::Instance().Language().Id(), "German");
    // A comma before three digits, as in 1,234, is the English way to group thousands and should
    // have changed with the texts.
    static const std::regex EnglishNumber(R"(\d,\d{3})");
    for (const std::string& shown : game->VisibleTexts()) {
        EXPECT_FALSE(std::regex_search(shown, EnglishNumber)) << shown;
        // The pattern has to cover the whole text on screen, so an English word inside a longer
        // German sentence is not reported.
        for (const auto& [key, pattern] : english)
            EXPECT_FALSE(std::regex_match(shown, pattern)) << shown << " is the English " << key;
    }
}

} // namespace
} // namespace MTR
