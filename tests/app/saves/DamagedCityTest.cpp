#include "app/Game.h"
#include "app/island/IslandScene.h"
#include "app/saves/SaveFiles.h"
#include "city/buildings/MTRCommercialBuilding.h"
#include "city/state/MTRGameState.h"
#include "core/economy/Formatter.h"
#include "core/state/GameStateValues.h"
#include "core/storage/SaveFolder.h"
#include "core/storage/Serializing.h"
#include "core/storage/Storage.h"
#include "core/storage/ValueReader.h"
#include "core/storage/ValueWriter.h"
#include "engine/base/Directories.h"
#include "engine/base/Files.h"
#include "engine/base/Format.h"
#include "engine/render/SoftwareCanvas.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Localization.h"
#include "engine/widgets/WidgetRoot.h"
#include "engine/widgets/WidgetTree.h"
#include "life/flow/IslandStartWatch.h"
#include "life/flow/SceneNames.h"
#include "online/web/MTRWebService.h"
#include "platform/desktop/NotificationFile.h"
#include "support/drive/GameTest.h"
#include "support/drive/Town.h"
#include "ui/popups/PopupManager.h"
#include "world/grid/GridTile.h"
#include "world/grid/IsometricIsland.h"
#include "world/placement/Builder.h"

#include <cmath>
#include <limits>

namespace Testing {
namespace {

using namespace MTR;
namespace fs = std::filesystem;

constexpr double Day = 86'400;
constexpr int Versions = 4;
/// A pause this long returns to the loading screen.
constexpr double LongerThanAnIdleReset = 20 * 60;

/// One value put in place of what a saved city holds, along a path of keys from the root. A key that the city lacks
/// stands for the last one that begins with it, and an empty last key replaces that whole entry.
struct Damage {
    std::vector<std::string> path;
    StoredValue value;
};

std::string Describe(const Damage& damage) {
    std::string text;
    for (const std::string& key : damage.path)
        text += key + "/";
    return text + damage.value.TypeName() + " " + damage.value.ToString();
}

/// Stands for a fault of the island's start that no check of the saved values foresaw. All but `EveryStart` strike only
/// a city that was saved with the key "planted", as a fault in the file would; `Beside` strikes beside the start.
enum class Fault { None, ShopReader, SceneBuild, FirstFrame, FirstRoutineStep, EveryStart, Beside };
Fault fault = Fault::None;

constexpr char Planted[] = "planted";
constexpr char PlantedFailure[] = "A planted fault.";

bool CityIsPlanted() {
    return Storage::Get(StorageLifecycle::Game).Root().Contains(Planted);
}

/// Reads a shop's saved state beside the shop: a fault here is one in the reading of the city.
class BrokenShopReader : public Component, public ISerializingListener {
public:
    void OnDeserialize(const StoredDictionary& values) override {
        if (fault == Fault::ShopReader && values.Contains(Planted))
            throw std::runtime_error(PlantedFailure);
    }
};

class BrokenPart : public Component {
public:
    void OnCreate() override {
        // Before the grid builds the saved tiles, at its first frame.
        if (IsometricIsland* island = IsometricIsland::Current(*this); island && island->builder())
            island->builder()->OnTileBuild.Add(this, [](GridTile& tile) {
                if (tile.Object().GetComponent<MTRCommercialBuilding>())
                    tile.Object().AddComponent<BrokenShopReader>();
            });
    }
    void OnFirstFrame() override {
        if (fault == Fault::EveryStart || (fault == Fault::FirstFrame && CityIsPlanted()))
            throw std::runtime_error(PlantedFailure);
        StartRoutine(Begin());
    }

private:
    static Routine Begin() {
        if (fault == Fault::FirstRoutineStep && CityIsPlanted())
            throw std::runtime_error(PlantedFailure);
        co_yield NextFrame;
    }
};

/// What fails beside the island's start, in its first frames: a part kept across scenes, its routine begun by a part
/// of the island, a server's answer, and a delayed call.
class FailsElsewhere : public Component {
public:
    void OnFirstFrame() override { throw std::runtime_error("A lasting service failed."); }
    void BeginPulling() { StartRoutine(Pull()); }

private:
    static Routine Pull() {
        if (fault == Fault::Beside)
            throw std::runtime_error("A lasting service's routine failed.");
        co_yield NextFrame;
    }
};

class FailingAnswer : public Component {
public:
    Ref<FailsElsewhere> lasting;

    void OnCreate() override {
        StartRoutine(Answer());
        Invoke([] { throw std::runtime_error("A delayed call failed."); }, 0);
    }
    void OnFirstFrame() override { lasting->BeginPulling(); }

private:
    static Routine Answer() {
        co_yield NextFrame;
        throw std::runtime_error("A server's answer failed.");
    }
};

void StartGameWithAnIslandThatMayBreak() {
    StartGame();
    SceneRecipe recipe = IslandScene::Recipe();
    recipe.build = [build = recipe.build] {
        build();
        SceneObject::Create("BrokenPart").AddComponent<BrokenPart>();
        if (fault == Fault::SceneBuild && CityIsPlanted())
            throw std::runtime_error(PlantedFailure);
        if (fault == Fault::Beside) {
            SceneObject& elsewhere = SceneObject::Create("Elsewhere");
            elsewhere.KeepAcrossScenes();
            SceneObject::Create("Answer").AddComponent<FailingAnswer>().lasting =
                elsewhere.AddComponent<FailsElsewhere>();
        }
    };
    Scenes::Register(SceneNames::Island, recipe);
}

/// A city played on several days, with a few buildings and land blocks, and money that differs from a new city's.
class DamagedCityTest : public GameTest {
protected:
    DamagedCityTest() : GameTest(StartGameWithAnIslandThatMayBreak) {}
    ~DamagedCityTest() override { fault = Fault::None; }

    static fs::path CityFolder() { return InstallFolder() / "Player/Game"; }
    static fs::path InstallFolder() { return fs::path(Directories::Current().data) / "Storage"; }

    static Files SaveFiles(const fs::path& folder = CityFolder()) { return Testing::SaveFiles(folder); }
    static void PutBack(const Files& files, const fs::path& folder = CityFolder()) { Testing::PutBack(files, folder); }

    static Currencies NewestBalance(const Files& files) {
        return Newest(files).Get("GameState").As<StoredDictionary>().Get("Balance").As<Currencies>();
    }

    static Currencies Balance() { return MTRGameState::Instance()->Balance(); }

    /// Of the city as it was loaded, also in a start that failed.
    static Currencies LoadedBalance() {
        return Storage::Get(StorageLifecycle::Game)
            .Root()
            .Get("GameState")
            .As<StoredDictionary>()
            .Get("Balance")
            .As<Currencies>();
    }

    /// All but the newest.
    static Files Older(Files files) {
        files.erase(std::prev(files.end()));
        return files;
    }

    /// Of the file that the city was loaded from, also in a start that failed.
    static std::int64_t LoadedVersion() { return Storage::Get(StorageLifecycle::Game).Version(); }

    static std::optional<std::string> FailedStarts() {
        return KestrelEngine::Files::ReadText(CityFolder() / KestrelEngine::SaveFolder::DamagedListFilename);
    }

    /// Play is pressed, and the island has begun to start, but has not lived through its first frames: the start is
    /// counted as failed until then.
    void EnterTheIsland() {
        game->WaitUntilTappable("PlayButton");
        const std::optional<std::string> before = FailedStarts();
        game->Tap("PlayButton");
        game->WaitUntil([] { return Scenes::ActiveName() == "Island"; }, "the island");
        ASSERT_NE(FailedStarts(), before) << "the start was not counted, or was over";
    }

    /// The notice that the city was opened from the newest of `files`.
    static std::string OlderSaveNotice(const Files& files,
                                       const std::string& language = Localization::CurrentLanguage()) {
        const DateTime saved(Newest(files).Get<std::int64_t>(Storage::UpdateTimestampKey, 0));
        return Format(Localization::GetIn(language, "older_save_opened"), IslandStartWatch::DescribeSaveTime(saved));
    }

    /// Every widget under `below` that shares pixels with one under `above` is drawn before it, and some do.
    static void ExpectDrawnBeneath(const std::string& below, const std::string& above) {
        const auto under = [](const PlacedWidget& placed, const std::string& path) {
            return placed.widget->Object().Path().starts_with(path + "/");
        };
        const std::vector<PlacedWidget> placed =
            WidgetTree::Flatten(*SceneObject::Find("/GUI")->GetComponent<WidgetRoot>());
        int overlaps = 0;
        for (std::size_t low = 0; low < placed.size(); ++low) {
            for (std::size_t high = 0; high < placed.size(); ++high) {
                const std::optional<Rect> lowRect = placed[low].VisibleRect();
                const std::optional<Rect> highRect = placed[high].VisibleRect();
                if (!under(placed[low], below) || !under(placed[high], above) || !lowRect || !highRect ||
                    !lowRect->Overlaps(*highRect))
                    continue;
                ++overlaps;
                EXPECT_LT(low, high) << placed[low].widget->Object().Path() << " is drawn over "
                                     << placed[high].widget->Object().Path();
            }
        }
        EXPECT_GT(overlaps, 0) << below << " and " << above << " do not meet";
    }

    void PlaySeveralDays() {
        StartOnIsland();
        Town town(*game);
        town.Place("cottage", {36, 66});
        town.Place("bakery", {40, 66});
        town.DismissPopups();
        for (int day = 1; day <= Versions; ++day) {
            MTRGameState::Instance()->GiveCurrencies({{CurrencyNames::Cash, 1000 * day}, {CurrencyNames::Gold, day}});
            Restart(Day);
            StartOnIsland();
        }
        Restart();
    }

    /// The key itself, or else the last one that begins with it and holds a dictionary.
    static std::string Resolve(const StoredDictionary& parent, const std::string& key) {
        std::string found = key;
        if (!parent.Contains(key))
            for (const std::string& candidate : parent.Keys())
                if (candidate.starts_with(key) && parent.Get(candidate).Is<StoredDictionary>())
                    found = candidate;
        return found;
    }

    /// The newest file with the damage in it, as the next version.
    static void WriteDamaged(const Files& whole, const Damage& damage, const fs::path& folder = CityFolder()) {
        const StoredDictionary root = Newest(whole);
        const std::vector<std::string>& path = damage.path;
        const bool wholeEntry = path.back().empty();
        const std::size_t last = path.size() - (wholeEntry ? 2 : 1);
        StoredDictionary parent = root;
        // An entry that this city has not written yet, as the web service's before its first answer, is added.
        for (std::size_t index = 0; index < last; ++index)
            parent = parent.GetOrAddDictionary(Resolve(parent, path[index]));
        parent.Set(wholeEntry ? Resolve(parent, path[last]) : path[last], damage.value);
        KestrelEngine::Files::WriteSafely(folder / ("Data" + std::to_string(whole.size() + 1)),
                                          ValueWriter::Encode(root));
    }

    /// The newest file changed by `change`, as the next version.
    static void WriteChanged(const Files& whole, const std::function<void(StoredDictionary&)>& change) {
        StoredDictionary root = Newest(whole);
        change(root);
        KestrelEngine::Files::WriteSafely(CityFolder() / ("Data" + std::to_string(whole.size() + 1)),
                                          ValueWriter::Encode(root));
    }

    /// Every file of `before` is still in `now`, byte for byte.
    static void ExpectKept(const Files& before, const Files& now, const std::string& what = {}) {
        for (const auto& [name, bytes] : before)
            EXPECT_EQ(now.at(name), bytes) << name << " " << what;
    }

    void ExpectTheWholeCity(const Currencies& balance, const std::string& what) {
        StartOnIsland();
        EXPECT_TRUE(game->CanTap("ShopButton")) << what;
        EXPECT_EQ(Balance(), balance) << what;
        EXPECT_TRUE(game->Shows(Formatter::Instance().GameCurrency(balance.GetValue(CurrencyNames::Cash), 0))) << what;
    }
};

const std::vector<Damage>& DamagedValues() {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    static const std::vector<Damage> damages = {
        {{"GameState", "Balance"}, "12000"},
        {{"GameState", "Balance"}, nullptr},
        {{"GameState", "Balance"}, StoredList()},
        {{"GameState", "Balance"}, StoredDictionary{{"Cash", 5}}},
        {{"GameState", "Balance"}, nan},
        {{"GameState", "Balance"}, Currencies{{CurrencyNames::Cash, -1'000'000}}},
        {{"GameState", "CurrenciesSpent"}, 7},
        // Sums with these would overflow.
        {{"GameState", "Balance"}, Currencies{{CurrencyNames::Cash, Decimal::MaxValue()}}},
        {{"GameState", "CurrenciesEarned"}, Currencies{{CurrencyNames::XP, Decimal::MaxValue()}}},
        {{"GameState", "UnprocessedChestGold"}, Decimal::MaxValue()},
        {{"Tile(40,66)", "profit"}, Currencies{{CurrencyNames::Cash, Decimal::MaxValue()}}},
        {{"WebService", "undelivered"}, Currencies{{CurrencyNames::Gold, Decimal::MaxValue()}}},
        {{"GameState", "Level"}, 0},
        {{"GameState", "Level"}, -3},
        {{"GameState", "Level"}, std::numeric_limits<int>::max()},
        {{"GameState", "Level"}, 4.0},
        {{"GameState", "TotalMinutesPlayed"}, "many"},
        // A minute more would overflow.
        {{"GameState", "TotalMinutesPlayed"}, std::numeric_limits<std::int64_t>::max()},
        {{"GameState", "SmileBalloonLastShown"}, std::numeric_limits<std::int64_t>::max()},
        {{"GameState", "RequiredXPValues"}, StoredDictionary()},
        {{"GameState", "Population"}, nan},
        {{"Expansion[", ""}, 1},
        {{"Expansion[", ""}, "open"},
        {{"Expansion[", "Unlocked"}, 1},
        {{"Expansion[", ""}, nullptr},
        {{"SaleManager"}, nullptr},
        {{"SaleManager"}, 5},
        {{"SaleManager"}, StoredList()},
        {{"Timing", "StartTicks"}, std::numeric_limits<std::int64_t>::max()},
        {{"Timing", "BaseTime"}, nan},
        {{"Achievements", "", ""}, true},
        {{"Grid", ""}, 17},
        {{"Tile(", "state"}, 99},
        {{"Tile(", "state"}, "Normal"},
        {{"Tile(", "level"}, -1},
        {{"Tile(", "hasRoad"}, 1},
        {{"Tile(", ""}, StoredArray()},
        // The bakery, the cottage and the hydro station: what is paid out or counted from their values.
        {{"Tile(40,66)", "profit"}, Currencies{{CurrencyNames::Cash, -1'000'000}}},
        {{"Tile(40,66)", "employees"}, -1000},
        {{"Tile(36,66)", "people"}, std::numeric_limits<int>::max()},
        {{"Tile(21,71)", "powerProduction"}, std::numeric_limits<int>::max()},
        {{"WebService", "userId"}, "me"},
        {{"WebService", "eglErrorCount"}, "3"},
        {{"WebService", "eglErrorCount"}, std::numeric_limits<double>::infinity()},
        {{"WebService", "useBadge"}, 1},
        {{"WebService", "lastRequest"}, std::numeric_limits<std::int64_t>::max()},
        {{"WebService", "saleExpiry"}, std::numeric_limits<std::int64_t>::max()},
        {{"WebService", "undelivered"}, Currencies{{CurrencyNames::Cash, -1'000'000'000'000}}},
        {{"WebService", "friendRewards"}, Currencies{{CurrencyNames::Gold, -999}}},
        {{"Tutorial", "tutorialState"}, 1'000'000},
    };
    return damages;
}

TEST_F(DamagedCityTest, EachDamagedValueFallsBackToTheNewestWholeCityAndChangesNoOlderFile) {
    PlaySeveralDays();
    const Files whole = SaveFiles();
    ASSERT_EQ(whole.size(), std::size_t(Versions + 1));
    const Currencies balance = NewestBalance(whole);
    ASSERT_NE(balance, Currencies::Zero());

    for (const Damage& damage : DamagedValues()) {
        WriteDamaged(whole, damage);
        ExpectTheWholeCity(balance, Describe(damage));
        EXPECT_EQ(TakeLogged("Unable to load dictionary to"), 1) << Describe(damage);
        EXPECT_TRUE(game->Shows(OlderSaveNotice(whole))) << Describe(damage);
        Restart();
        ExpectKept(whole, SaveFiles(), "after " + Describe(damage));
        PutBack(whole);
    }

    // And a file that does not decode at all.
    KestrelEngine::Files::WriteSafely(CityFolder() / ("Data" + std::to_string(whole.size() + 1)), "{\5");
    ExpectTheWholeCity(balance, "noise");
    EXPECT_EQ(TakeLogged("Unable to load dictionary to"), 1);
    EXPECT_TRUE(game->Shows(OlderSaveNotice(whole)));
}

/// A player who reads another language than the one the game starts in opens the settings as the band comes up, and
/// chooses it.
TEST_F(DamagedCityTest, TheSaveNoticeLiesBeneathPopupsAndReadsInTheLanguageChosenWhileItIsUp) {
    PlaySeveralDays();
    const Files whole = SaveFiles();
    WriteDamaged(whole, {{"SaleManager"}, 5});
    StartOnIsland();
    EXPECT_EQ(TakeLogged("Unable to load dictionary to"), 1);
    ASSERT_NE(Localization::CurrentLanguage(), "English");
    ASSERT_TRUE(game->Shows(OlderSaveNotice(whole)));

    game->Tap("SettingsButton");
    game->Wait(0.5);
    ExpectDrawnBeneath("/GUI/SaveNotice", "/GUI/SettingsPopup");
    game->Tap("LanguageButton");
    game->Wait(0.5);
    ExpectDrawnBeneath("/GUI/SaveNotice", "/GUI/LanguagePopup");
    game->Tap("Language_English");
    // The player looks round the settings for longer than the band stays in view.
    game->Wait(IslandStartWatch::SaveNoticeSeconds);
    game->Tap("SettingsPopup/Window/CloseButton");
    game->Wait(0.5);

    EXPECT_TRUE(game->Shows(OlderSaveNotice(whole, "English")));
    game->Wait(IslandStartWatch::SaveNoticeSeconds - 1);
    EXPECT_TRUE(game->Shows(OlderSaveNotice(whole, "English")));
    game->Wait(1.5);
    EXPECT_FALSE(game->Shows(OlderSaveNotice(whole, "English")));
}

TEST_F(DamagedCityTest, StartsOnLaterDaysKeepTheWholeCity) {
    PlaySeveralDays();
    const Files whole = SaveFiles();
    const Currencies balance = NewestBalance(whole);
    WriteDamaged(whole, {{"GameState", "Balance"}, "a fortune"});
    for (int day = 0; day < 20; ++day) {
        ExpectTheWholeCity(balance, "day " + std::to_string(day));
        Restart(Day);
    }
    TakeLogged("Unable to load dictionary to");
}

TEST_F(DamagedCityTest, WithNoWholeVersionWhatCanBeReadIsLoaded) {
    PlaySeveralDays();
    const Files whole = SaveFiles();
    const Currencies balance = NewestBalance(whole);
    for (const auto& [name, bytes] : whole) {
        StoredDictionary root = ValueReader::Decode(bytes).As<StoredDictionary>();
        root.Set("SaleManager", 5);
        KestrelEngine::Files::WriteSafely(CityFolder() / name, ValueWriter::Encode(root));
    }
    ExpectTheWholeCity(balance, "no whole version");
    EXPECT_EQ(TakeLogged("Unable to load dictionary to"), int(whole.size()));
    EXPECT_EQ(TakeLogged("is whole. Loading what can be read"), 1);
    EXPECT_TRUE(game->Shows(Localization::Get("damaged_save_kept")));
    Restart();
    StartOnIsland();
    EXPECT_FALSE(game->Shows(Localization::Get("damaged_save_kept")));
}

/// A player's whole first day holds one file.
TEST_F(DamagedCityTest, AnOnlyCityFileThatCannotBeReadIsKeptAndTheNewCitySaysSo) {
    StartOnIsland();
    Restart();
    const Files first = SaveFiles();
    ASSERT_EQ(first.size(), std::size_t(1));
    const Bytes noise{'{', 5};
    PutBack({{first.begin()->first, noise}});
    StartOnIsland();
    EXPECT_EQ(TakeLogged("Unable to load dictionary to"), 1);
    EXPECT_EQ(Balance(), MTRGameState::Instance()->InitialBalance);
    EXPECT_TRUE(game->Shows(Localization::Get("damaged_save_kept")));
    // A new city's welcome covers it, and its time runs only while no popup does.
    game->WaitUntil([] { return PopupManager::Instance()->PopupIsOpen(); }, "the welcome");
    game->Wait(IslandStartWatch::SaveNoticeSeconds);
    EXPECT_TRUE(game->Shows(Localization::Get("damaged_save_kept")));
    for (const char* button : {"GreenButton", "QuitTutorialButton", "GreenButton"}) {
        game->Tap(button);
        game->Wait(0.5);
    }
    game->Wait(IslandStartWatch::SaveNoticeSeconds);
    EXPECT_FALSE(game->Shows(Localization::Get("damaged_save_kept")));
    // Saved above it, on later days too.
    for (int day = 0; day < 3; ++day) {
        Restart(Day);
        StartOnIsland();
        EXPECT_FALSE(game->Shows(Localization::Get("damaged_save_kept"))) << day;
    }
    Restart();
    EXPECT_EQ(SaveFiles().at(first.begin()->first), noise);
}

TEST_F(DamagedCityTest, ACityFolderThatCannotBeListedSaysSoAndIsKept) {
    StartOnIsland();
    Restart();
    const Files whole = SaveFiles();
    const fs::path aside = CityFolder().string() + ".aside";
    fs::rename(CityFolder(), aside);
    // Not a folder: it cannot be listed, as one that may not be read.
    Vantor::Files::WriteSafely(CityFolder(), "");
    StartOnIsland();
    EXPECT_EQ(TakeLogged("Unable to get files from"), 1);
    EXPECT_TRUE(game->Shows(Localization::Get("damaged_save_kept")));

    Restart();
    TakeLogged("Unable to save dictionary to");
    fs::remove(CityFolder());
    fs::rename(aside, CityFolder());
    StartOnIsland();
    EXPECT_FALSE(game->Shows(Localization::Get("damaged_save_kept")));
    EXPECT_EQ(Balance(), NewestBalance(whole));
}

/// The game adds to these; at the most that a load takes, it goes on without overflow and saves what loads again.
TEST_F(DamagedCityTest, CountersAtTheirBoundsStayLoadable) {
    PlaySeveralDays();
    StartOnIsland();
    // Enough XP to leave the highest level that a load takes.
    const Decimal xp = MTRGameState::Instance()->XPNeededForGeneratedLevel(MTRGameState::HighestLevel);
    Restart();
    const Files whole = SaveFiles();
    StoredDictionary root = Newest(whole);
    StoredDictionary state = root.Get("GameState").As<StoredDictionary>();
    state.Set("TotalMinutesPlayed", MTRGameState::MostMinutesPlayed);
    state.Set("Level", MTRGameState::HighestLevel);
    Currencies balance = state.Get("Balance").As<Currencies>() + Currencies(CurrencyNames::XP, xp);
    balance.SetValue(CurrencyNames::Cash, MTRGameState::MostOfACurrency);
    state.Set("Balance", balance);
    StoredDictionary web = root.GetOrAddDictionary("WebService");
    web.Set("lastRequest", DateTime::MaxTicks / TimeSpan::TicksPerSecond);
    web.Set("sessionsPlayed", MTRWebService::HighestStoredCount);
    KestrelEngine::Files::WriteSafely(CityFolder() / ("Data" + std::to_string(whole.size() + 1)),
                                      ValueWriter::Encode(root));
    for (int start = 0; start < 2; ++start) {
        StartOnIsland();
        MTRGameState::Instance()->EarnCurrencies({{CurrencyNames::XP, 10}, {CurrencyNames::Cash, 1000}});
        game->Wait(2 * 60);
        EXPECT_EQ(MTRGameState::Instance()->TotalMinutesPlayed(), MTRGameState::MostMinutesPlayed);
        EXPECT_EQ(MTRGameState::Instance()->Level(), MTRGameState::HighestLevel);
        EXPECT_EQ(MTRGameState::Instance()->Balance().GetValue(CurrencyNames::Cash), MTRGameState::MostOfACurrency);
        Restart();
    }
    EXPECT_EQ(TakeLogged("Unable to load dictionary to"), 0);
}

/// An amount with one negative currency, as an older release could save, loses that currency alone.
TEST_F(DamagedCityTest, WithNoWholeVersionARefusedAmountKeepsItsOtherCurrencies) {
    PlaySeveralDays();
    const Files whole = SaveFiles();
    const Currencies balance = NewestBalance(whole);
    const Currencies owed{{CurrencyNames::Cash, -500}, {CurrencyNames::Gold, 7}, {CurrencyNames::XP, 30}};
    const std::vector<std::vector<std::string>> paths = {
        {"GameState", "Balance"},
        {"WebService", "undelivered"},
        {"WebService", "friendRewards"},
        {"Tile(40,66)", "profit"},
    };
    for (const std::vector<std::string>& path : paths) {
        const Damage damage{path,
                            path.back() == "Balance"
                                ? balance + Currencies(CurrencyNames::Cash, -2 * balance.GetValue(CurrencyNames::Cash))
                                : owed};
        // In every version, so that none is whole.
        for (const auto& [name, bytes] : whole) {
            const StoredDictionary root = ValueReader::Decode(bytes).As<StoredDictionary>();
            StoredDictionary parent = root;
            for (std::size_t index = 0; index + 1 < path.size(); ++index)
                parent = parent.GetOrAddDictionary(Resolve(parent, path[index]));
            parent.Set(path.back(), damage.value);
            KestrelEngine::Files::WriteSafely(CityFolder() / name, ValueWriter::Encode(root));
        }
        const Currencies kept = damage.value.As<Currencies>().WithoutNegative();
        const Files damaged = SaveFiles();
        StartOnIsland();
        EXPECT_EQ(TakeLogged("Unable to load dictionary to"), int(whole.size())) << Describe(damage);
        EXPECT_EQ(TakeLogged("is whole. Loading what can be read"), 1) << Describe(damage);
        EXPECT_TRUE(game->CanTap("ShopButton")) << Describe(damage);
        if (path.back() == "Balance")
            EXPECT_EQ(Balance(), kept) << Describe(damage);
        else
            EXPECT_EQ(Balance(), balance) << Describe(damage);
        Restart();
        // The mended city is saved whole, above the refused file, and the next start loads it as it is.
        const Files saved = SaveFiles();
        EXPECT_EQ(saved.size(), whole.size() + 1) << Describe(damage);
        const std::string newest = "Data" + std::to_string(whole.size());
        EXPECT_EQ(saved.at(newest), damaged.at(newest)) << Describe(damage);
        StoredDictionary entry = Newest(saved);
        for (std::size_t index = 0; index + 1 < path.size(); ++index)
            entry = entry.Get(Resolve(entry, path[index])).As<StoredDictionary>();
        const Currencies stored = Currencies::NonNull(entry.Get(path.back()).TryAs<Currencies>());
        EXPECT_FALSE(stored.ContainsNegative()) << Describe(damage);
        for (const CurrencyValue& currency : kept.Values())
            EXPECT_GE(stored.GetValue(currency.Currency()), currency.Value())
                << currency.Currency() << " of " << Describe(damage);
        StartOnIsland();
        EXPECT_TRUE(game->CanTap("ShopButton")) << Describe(damage);
        Restart();
        PutBack(whole);
    }
}

TEST_F(DamagedCityTest, TheInstallAndPlayerTreesFallBackToTheirNewestWholeVersions) {
    PlaySeveralDays();
    const fs::path player = InstallFolder() / "Player";
    const std::vector<std::pair<fs::path, Damage>> damages = {
        {InstallFolder(), {{"VideoRewards2", ""}, "capped"}},
        {InstallFolder(),
         {{"VideoRewards2", "dictionary", "LastVideoWatchedTime"}, std::numeric_limits<std::int64_t>::max()}},
        {InstallFolder(), {{"VideoRewards2", "dictionary", "VideosWatchedThisTimespan"}, 2.5}},
        {InstallFolder(), {{"CrashWatchingInterstitialManager", "dictionary", "LastInfoPopupTime"}, "yesterday"}},
        // The video limits that an answer set, which a new answer could not have set so.
        {player, {{"videoRewardsMax"}, -5}},
        {player, {{"videoRewardTimeout"}, std::int64_t(-1)}},
        {player, {{"userId"}, "me"}},
    };
    for (const auto& [folder, damage] : damages) {
        const Files whole = SaveFiles(folder);
        ASSERT_GT(whole.size(), std::size_t(1));
        WriteDamaged(whole, damage, folder);
        StartOnIsland();
        EXPECT_TRUE(game->CanTap("ShopButton")) << Describe(damage);
        EXPECT_EQ(TakeLogged("Unable to load dictionary to"), 1) << Describe(damage);
        Restart();
        ExpectKept(whole, SaveFiles(folder), "after " + Describe(damage));
        PutBack(whole, folder);
    }
}

TEST_F(DamagedCityTest, APurchaseOwedInTheInstallsTreeIsPaidFromItsNewestWholeVersion) {
    PlaySeveralDays();
    const Currencies owed{{CurrencyNames::Cash, 500}, {CurrencyNames::Gold, 7}};
    {
        const Files files = SaveFiles(InstallFolder());
        StoredDictionary newest = Newest(files);
        newest.Set(MTRGameState::UnprocessedPurchaseKey, owed);
        KestrelEngine::Files::WriteSafely(InstallFolder() / ("Data" + std::to_string(files.size())),
                                          ValueWriter::Encode(newest));
    }
    const Files whole = SaveFiles(InstallFolder());
    for (const Damage& damage : std::vector<Damage>{
             {{MTRGameState::UnprocessedPurchaseKey}, "500 cash and 7 gold"},
             {{MTRGameState::UnprocessedPurchaseKey}, StoredDictionary{{CurrencyNames::Gold, 7}}},
             {{MTRGameState::UnprocessedPurchaseKey},
              Currencies{{CurrencyNames::Cash, -500}, {CurrencyNames::Gold, 7}}},
         }) {
        const Currencies balance = NewestBalance(SaveFiles());
        WriteDamaged(whole, damage, InstallFolder());
        StartOnIsland();
        EXPECT_EQ(TakeLogged("Unable to load dictionary to"), 1) << Describe(damage);
        EXPECT_EQ(Balance(), balance + owed) << Describe(damage);
        // Paid once: the install's tree is saved without it.
        Restart();
        StartOnIsland();
        EXPECT_EQ(Balance(), balance + owed) << Describe(damage);
        Restart();
        ExpectKept(whole, SaveFiles(InstallFolder()), "after " + Describe(damage));
        PutBack(whole, InstallFolder());
    }
}

/// In a shop's reader, in the building of the scene, in a part's first frame and in the first step of its routine.
const std::vector<std::pair<Fault, std::string>>& PlantedFaults() {
    static const std::vector<std::pair<Fault, std::string>> faults = {{Fault::ShopReader, "Tile(40,66)"},
                                                                      {Fault::SceneBuild, ""},
                                                                      {Fault::FirstFrame, ""},
                                                                      {Fault::FirstRoutineStep, ""}};
    return faults;
}

TEST_F(DamagedCityTest, ACityThatTheIslandCannotStartFromTwiceGivesWayToTheNewestOlderOne) {
    PlaySeveralDays();
    const Files whole = SaveFiles();
    const Currencies balance = NewestBalance(whole);
    const std::string failed = "Data" + std::to_string(whole.size() + 1);
    for (const auto& [where, plantedIn] : PlantedFaults()) {
        const std::string what = "fault " + std::to_string(int(where));
        const std::string entry = plantedIn;
        fault = where;
        WriteChanged(whole, [&](StoredDictionary& root) {
            (entry.empty() ? root : root.Get(entry).As<StoredDictionary>()).Set(Planted, true);
            root.Get("GameState").As<StoredDictionary>().Set("Balance", Currencies{{CurrencyNames::Cash, 7}});
        });
        const Bytes failedBytes = SaveFiles().at(failed);
        // Once more after the first failure, which might have struck once.
        for (int start = 0; start < 2; ++start) {
            StartOnIsland();
            EXPECT_EQ(TakeLogged(PlantedFailure), 1) << what << ", start " << start;
            // A scene that was not built whole cannot show it, and closes as after a crash.
            if (where != Fault::SceneBuild) {
                EXPECT_TRUE(game->Shows(Localization::Get("island_failed_to_load"))) << what << ", start " << start;
            }
            Restart();
        }

        ExpectTheWholeCity(balance, what);
        EXPECT_EQ(TakeLogged("Unable to load dictionary to"), 1) << what;
        EXPECT_TRUE(game->Shows(OlderSaveNotice(whole))) << what;
        game->Wait(IslandStartWatch::SaveNoticeSeconds);
        EXPECT_FALSE(game->Shows(OlderSaveNotice(whole))) << what;
        Restart(Day);
        ExpectTheWholeCity(balance, what + ", on the next start");
        EXPECT_FALSE(game->Shows(OlderSaveNotice(whole))) << what;
        Restart();

        const Files after = SaveFiles();
        ExpectKept(whole, after, "after " + what);
        EXPECT_EQ(after.at(failed), failedBytes) << what;
        PutBack(whole);
    }
}

TEST_F(DamagedCityTest, AFaultThatStrikesOneStartOnlyLeavesTheNewestCity) {
    PlaySeveralDays();
    const Files whole = SaveFiles();
    const Currencies planted{{CurrencyNames::Cash, 7}};
    for (const auto& [where, plantedIn] : PlantedFaults()) {
        const std::string what = "fault " + std::to_string(int(where));
        const std::string entry = plantedIn;
        WriteChanged(whole, [&](StoredDictionary& root) {
            (entry.empty() ? root : root.Get(entry).As<StoredDictionary>()).Set(Planted, true);
            root.Get("GameState").As<StoredDictionary>().Set("Balance", planted);
        });
        fault = where;
        StartOnIsland();
        EXPECT_EQ(TakeLogged(PlantedFailure), 1) << what;
        fault = Fault::None;
        Restart();
        // And it stays the newest once it has started.
        for (int start = 0; start < 2; ++start) {
            ExpectTheWholeCity(planted, what + ", start " + std::to_string(start));
            EXPECT_EQ(TakeLogged("Unable to load dictionary to"), 0) << what;
            EXPECT_FALSE(game->Shows(OlderSaveNotice(whole))) << what;
            Restart();
        }
        PutBack(whole);
    }
}

TEST_F(DamagedCityTest, AnIslandThatFailsAtEveryStartSaysSoAndLeavesEveryFileWhole) {
    PlaySeveralDays();
    const Files whole = SaveFiles();
    const std::int64_t newest = NewestVersion(whole);
    const std::int64_t older = NewestVersion(Older(whole));
    ASSERT_FALSE(Vantor::NotificationFile::Read().empty());
    fault = Fault::EveryStart;
    // The newest file twice; the older one in its place, which takes the newest back; the newest, passed over again;
    // the older one a second time, and the newest: every file that it could fall back to failed, and it says so.
    const std::vector<std::int64_t> opened = {newest, newest, older, newest, older, newest, newest, newest};
    for (std::size_t start = 0; start < opened.size(); ++start) {
        StartOnIsland();
        EXPECT_EQ(TakeLogged(PlantedFailure), 1) << start;
        EXPECT_EQ(LoadedVersion(), opened[start]) << start;
        const bool everyFile = start >= 6;
        EXPECT_EQ(game->Shows(Localization::Get("city_not_started")), everyFile) << start;
        EXPECT_EQ(game->Shows(Localization::Get("island_failed_to_load")), !everyFile) << start;
        EXPECT_TRUE(game->Tappable().empty()) << start;
        game->SetPaused(true);
        game->SetPaused(false);
        Restart(Day);
        TakeLogged("Unable to load dictionary to");
        ExpectKept(whole, SaveFiles(), "after start " + std::to_string(start));
        // Nor are reminders planned from a city that could not be read.
        EXPECT_TRUE(Vantor::NotificationFile::Read().empty()) << start;
    }

    fault = Fault::None;
    ExpectTheWholeCity(NewestBalance(whole), "after starts that failed");
    EXPECT_FALSE(game->Shows(Localization::Get("city_not_started")));
    EXPECT_FALSE(game->Shows(OlderSaveNotice(Older(whole))));
    TakeLogged("Unable to load dictionary to");
    Restart();
    EXPECT_FALSE(Vantor::NotificationFile::Read().empty());
}

TEST_F(DamagedCityTest, ANewestFileThatFailsAgainAfterTheOlderFailedOnceIsPassedOverAgain) {
    PlaySeveralDays();
    const Files whole = SaveFiles();
    const Currencies older = NewestBalance(whole);
    const Currencies planted{{CurrencyNames::Cash, 7}};
    WriteChanged(whole, [&](StoredDictionary& root) {
        root.Set(Planted, true);
        root.Get("GameState").As<StoredDictionary>().Set("Balance", planted);
    });
    const Files withPlanted = SaveFiles();
    // The planted file twice; the older one meets a fault of one start only; the planted file once more.
    const std::vector<std::pair<Fault, Currencies>> starts = {{Fault::FirstFrame, planted},
                                                              {Fault::FirstFrame, planted},
                                                              {Fault::EveryStart, older},
                                                              {Fault::FirstFrame, planted}};
    for (std::size_t start = 0; start < starts.size(); ++start) {
        fault = starts[start].first;
        StartOnIsland();
        EXPECT_EQ(TakeLogged(PlantedFailure), 1) << start;
        EXPECT_EQ(LoadedBalance(), starts[start].second) << start;
        Restart();
        TakeLogged("Unable to load dictionary to");
    }

    fault = Fault::FirstFrame;
    ExpectTheWholeCity(older, "after the planted file failed again");
    EXPECT_EQ(TakeLogged(PlantedFailure), 0);
    EXPECT_TRUE(game->Shows(OlderSaveNotice(whole)));
    TakeLogged("Unable to load dictionary to");
    Restart(Day);
    ExpectTheWholeCity(older, "on the next start");
    TakeLogged("Unable to load dictionary to");
    Restart();
    ExpectKept(withPlanted, SaveFiles());
}

TEST_F(DamagedCityTest, AStartKilledInItsFirstFramesCountsAsFailedAndAQuitThereCountsNothing) {
    PlaySeveralDays();
    const Files whole = SaveFiles();
    // Killed on the loading screen, the game started nothing.
    for (int kill = 0; kill < 2; ++kill) {
        game->WaitUntilTappable("PlayButton");
        Kill();
    }
    // A quit in the same moments of the start leaves it uncounted.
    for (int quit = 0; quit < 2; ++quit) {
        EnterTheIsland();
        Restart();
    }
    EXPECT_FALSE(FailedStarts());
    ExpectTheWholeCity(NewestBalance(whole), "after quits in the first frames");
    EXPECT_FALSE(game->Shows(OlderSaveNotice(Older(whole))));
    Restart();
    const Files played = SaveFiles();

    // Killed there twice, as a crash would end it, the start gives way to the older file.
    for (int kill = 0; kill < 2; ++kill) {
        EnterTheIsland();
        Kill();
    }
    StartOnIsland();
    EXPECT_EQ(LoadedVersion(), NewestVersion(played) + 1) << "saved above the files passed over";
    EXPECT_EQ(TakeLogged("Unable to load dictionary to"), 1);
    EXPECT_TRUE(game->Shows(OlderSaveNotice(Older(played))));
    Restart();
    ExpectKept(played, SaveFiles());
}

/// A crash says nothing at the start that it ends, so the next start says it before the player tries again.
TEST_F(DamagedCityTest, StartsThatDieFromEveryFileSayOnTheLoadingScreenThatTheCityCouldNotStart) {
    PlaySeveralDays();
    const Files whole = SaveFiles();
    const auto showsNotice = [&] {
        game->WaitUntilTappable("PlayButton");
        return game->Shows(Localization::Get("city_not_started"));
    };
    // The newest twice, the older, the newest, the older again and the newest: each file it could fall back to.
    for (int kill = 0; kill < 6; ++kill) {
        EXPECT_FALSE(showsNotice()) << kill;
        EnterTheIsland();
        Kill();
    }
    EXPECT_TRUE(showsNotice());
    TakeLogged("Unable to load dictionary to");
    ExpectKept(whole, SaveFiles());

    // A start that lives has started: the newest city, and no more notice, also on a return to the loading screen.
    ExpectTheWholeCity(NewestBalance(whole), "after every file failed");
    EXPECT_FALSE(game->Shows(Localization::Get("city_not_started")));
    game->SetPaused(true);
    game->Skip(LongerThanAnIdleReset);
    game->SetPaused(false);
    EXPECT_FALSE(showsNotice());
    const Files played = SaveFiles();

    // Starts in this run, after the return, count against the file last saved, and the older file may be fallen back
    // to again.
    EnterTheIsland();
    Kill();
    EnterTheIsland();
    Kill();
    EXPECT_FALSE(showsNotice());
    StartOnIsland();
    EXPECT_TRUE(game->Shows(OlderSaveNotice(Older(played))));
    TakeLogged("Unable to load dictionary to");
    Restart(Day);
    EXPECT_FALSE(showsNotice());
}

/// The failure's notice stays up through a long pause, after which the game returns to the loading screen, and the
/// player presses Play again.
TEST_F(DamagedCityTest, AStartAfterAReturnFromAStartThatFailedIsWatchedAsTheFirst) {
    PlaySeveralDays();
    const Files whole = SaveFiles();
    fault = Fault::EveryStart;
    StartOnIsland();
    EXPECT_EQ(TakeLogged(PlantedFailure), 1);
    ASSERT_TRUE(game->Shows(Localization::Get("island_failed_to_load")));
    game->SetPaused(true);
    game->Skip(LongerThanAnIdleReset);
    game->SetPaused(false);
    game->WaitUntilTappable("PlayButton");

    // It fails as the first did: said, counted, and with nothing saved.
    game->Tap("PlayButton");
    game->WaitUntil([this] { return game->Shows(Localization::Get("island_failed_to_load")); }, "the notice");
    EXPECT_EQ(TakeLogged(PlantedFailure), 1);
    game->SetPaused(true);
    game->SetPaused(false);
    Restart();
    ExpectKept(whole, SaveFiles());
    EXPECT_NE(FailedStarts().value_or("").find("suspect "), std::string::npos);

    // And one that lives after such a return starts the city.
    StartOnIsland();
    EXPECT_EQ(TakeLogged(PlantedFailure), 1);
    fault = Fault::None;
    game->SetPaused(true);
    game->Skip(LongerThanAnIdleReset);
    game->SetPaused(false);
    game->WaitUntilTappable("PlayButton");
    game->Tap("PlayButton");
    game->WaitUntilTappable("ShopButton");
    EXPECT_FALSE(game->Shows(Localization::Get("island_failed_to_load")));
    EXPECT_EQ(TakeLogged(PlantedFailure), 0);
    TakeLogged("Unable to load dictionary to");
}

/// The game ends as when its picture cannot be painted for good, where the city is not saved: it says that the earlier
/// saves are kept, not that the city is saved, and they are.
TEST_F(DamagedCityTest, APictureThatCannotBePaintedWhereTheCityIsNotSavedSaysTheEarlierSavesAreKept) {
    /// Its painting fails in every frame.
    class NoPicture : public SoftwareCanvas {
    public:
        void Paint(const DrawList&) override { throw std::runtime_error("no picture"); }
    };
    PlaySeveralDays();
    const Files whole = SaveFiles();
    for (const bool startFailed : {true, false}) {
        SCOPED_TRACE(startFailed ? "after a start that failed" : "on the loading screen");
        if (startFailed) {
            fault = Fault::EveryStart;
            StartOnIsland();
            EXPECT_EQ(TakeLogged(PlantedFailure), 1);
            ASSERT_TRUE(game->Shows(Localization::Get("island_failed_to_load")));
        } else {
            game->WaitUntilTappable("PlayButton");
        }
        NoPicture canvas;
        game->Host().PaintOn(canvas, PictureFailedLine);
        for (int frame = 0; frame < 600 && !game->Host().HasQuit(); ++frame)
            game->Host().Step();
        EXPECT_TRUE(game->Host().HasQuit());
        EXPECT_EQ(TakeLogged("no picture"), 1);
        EXPECT_EQ(TakeLogged(Localization::Get("picture_failed_kept")), 1);
        EXPECT_EQ(TakeLogged(Localization::Get("picture_failed")), 0);
        fault = Fault::None;
        Kill();
        ExpectKept(whole, SaveFiles());
    }
}

TEST_F(DamagedCityTest, WhatFailsBesideTheIslandsStartLeavesItsCityWhole) {
    PlaySeveralDays();
    const Files whole = SaveFiles();
    fault = Fault::Beside;
    StartOnIsland();
    EXPECT_EQ(TakeLogged("A lasting service failed."), 1);
    EXPECT_EQ(TakeLogged("A server's answer failed."), 1);
    EXPECT_EQ(TakeLogged("A lasting service's routine failed."), 1);
    EXPECT_EQ(TakeLogged("A delayed call failed."), 1);
    EXPECT_FALSE(IslandStartWatch::StartFailed());
    EXPECT_FALSE(game->Shows(Localization::Get("island_failed_to_load")));
    fault = Fault::None;
    Restart();
    EXPECT_FALSE(fs::exists(CityFolder() / KestrelEngine::SaveFolder::DamagedListFilename));
    ExpectTheWholeCity(NewestBalance(whole), "after failures beside the start");
    EXPECT_FALSE(game->Shows(OlderSaveNotice(whole)));
}

/// What the game itself leaves out of a later file than one that held it: the rating keys of an older release, which
/// the start removes from the city state; a building that this build cannot build, whose cell and record it no longer
/// writes; and a value refused in every file, which the game writes no more.
TEST_F(DamagedCityTest, WhatTheGameItselfLeavesOutOfALaterFileCostsNoSession) {
    PlaySeveralDays();
    const Files whole = SaveFiles();
    const auto state = [](StoredDictionary& root) { return root.Get("GameState").As<StoredDictionary>(); };
    struct Change {
        std::string what;
        std::function<void(StoredDictionary&)> change;
        bool inEveryFile = false;
    };
    const std::vector<Change> changes = {
        {"an older release's rating keys",
         [&](StoredDictionary& root) {
             StoredDictionary city = state(root);
             city.Set("lastRatingPopupTime", 63'900'000'000.0);
             city.Set("ratingPopupCount", 1);
             city.Set("lastRatingPopupVersion", "150.1.2");
             city.Set("shownRatingPopupVersion", "");
         }},
        {"a building that this build does not know",
         [](StoredDictionary& root) {
             root.Get("Grid").As<StoredDictionary>().Set("50,60", "lighthouse_of_old");
             root.Set("Tile(50,60)", ValueReader::Decode(ValueWriter::Encode(root.Get("Tile(36,66)"))));
         }},
        {"a value refused in every file",
         [&](StoredDictionary& root) { state(root).Set("currentRetentionReward", "two"); }, true},
    };
    for (const auto& [what, change, inEveryFile] : changes) {
        if (inEveryFile) {
            for (const auto& [name, bytes] : whole) {
                StoredDictionary root = ValueReader::Decode(bytes).As<StoredDictionary>();
                change(root);
                KestrelEngine::Files::WriteSafely(CityFolder() / name, ValueWriter::Encode(root));
            }
        } else {
            WriteChanged(whole, change);
        }
        const std::int64_t minutes = Newest(SaveFiles())
                                         .Get("GameState")
                                         .As<StoredDictionary>()
                                         .Get<std::int64_t>(GameStateValues::TotalMinutesPlayedKey, 0);
        // A day later, so that the first save starts a new file above the one changed.
        Restart(Day);
        for (int session = 1; session <= 3; ++session) {
            StartOnIsland();
            EXPECT_TRUE(game->CanTap("ShopButton")) << what;
            // Which writes the whole layout anew.
            if (session == 1)
                Town(*game).Place("cottage", {38, 66});
            game->Wait(75);
            EXPECT_EQ(MTRGameState::Instance()->TotalMinutesPlayed(), minutes + session)
                << what << ", session " << session;
            Restart();
        }
        TakeLogged("Unable to load dictionary to");
        PutBack(whole);
    }
}

std::string TileKeyOf(const std::string& cell) {
    return "Tile(" + cell + ")";
}

/// The cell of a building that has a record of its own.
std::string BuiltCell(const StoredDictionary& root) {
    const StoredDictionary layout = root.Get("Grid").As<StoredDictionary>();
    for (const auto& [cell, name] : layout)
        if (root.Contains(TileKeyOf(cell)))
            return cell;
    ADD_FAILURE() << "no building with a record of its own";
    return {};
}

TEST_F(DamagedCityTest, ACityFileWithoutItsStateGivesWayToAnOlderOneThatHasIt) {
    PlaySeveralDays();
    const Files whole = SaveFiles();
    const Currencies balance = NewestBalance(whole);
    const auto state = [](StoredDictionary& root) { return root.Get("GameState").As<StoredDictionary>(); };
    const std::vector<std::pair<std::string, std::function<void(StoredDictionary&)>>> changes = {
        {"an empty file", [](StoredDictionary& root) { root = StoredDictionary(); }},
        {"no GameState", [](StoredDictionary& root) { root.Remove("GameState"); }},
        {"an empty GameState", [](StoredDictionary& root) { root.Set("GameState", StoredDictionary()); }},
        {"no Balance", [&](StoredDictionary& root) { state(root).Remove("Balance"); }},
        {"no Level", [&](StoredDictionary& root) { state(root).Remove("Level"); }},
        // The start removes others from the city state, but never this.
        {"no TotalMinutesPlayed", [&](StoredDictionary& root) { state(root).Remove("TotalMinutesPlayed"); }},
        {"an emptied Grid", [](StoredDictionary& root) { root.Set("Grid", StoredDictionary()); }},
        {"a building's cell without its record",
         [&](StoredDictionary& root) { root.Remove(TileKeyOf(BuiltCell(root))); }},
        {"a building's record without its cell",
         [&](StoredDictionary& root) { root.Get("Grid").As<StoredDictionary>().Remove(BuiltCell(root)); }},
    };
    for (const auto& [what, change] : changes) {
        WriteChanged(whole, change);
        ExpectTheWholeCity(balance, what);
        EXPECT_EQ(TakeLogged("Unable to load dictionary to"), 1) << what;
        EXPECT_TRUE(game->Shows(OlderSaveNotice(whole))) << what;
        Restart();
        ExpectKept(whole, SaveFiles(), "after " + what);
        PutBack(whole);
    }

    // Without an older version such a file is what it seems, a new city.
    PutBack({{"Data1", ValueWriter::Encode(StoredDictionary())}});
    StartOnIsland();
    EXPECT_TRUE(game->CanTap("ShopButton"));
    EXPECT_EQ(Balance(), MTRGameState::Instance()->InitialBalance);
}

TEST_F(DamagedCityTest, ANewCityIsWrittenAsSoonAsItsIslandHasStarted) {
    StartOnIsland();
    const Currencies balance = Balance();
    ASSERT_TRUE(fs::exists(CityFolder()));
    EXPECT_EQ(SaveFiles().size(), std::size_t(1));
    Kill();
    ExpectTheWholeCity(balance, "after a kill in the first minute");
}

} // namespace
} // namespace Testing
