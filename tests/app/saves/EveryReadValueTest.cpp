#include "app/Game.h"
#include "app/saves/SaveFiles.h"
#include "app/saves/ScreenTour.h"
#include "city/economy/CurrencyNames.h"
#include "city/land/ExpansionBlock.h"
#include "city/land/MTRExpansions.h"
#include "city/state/MTRGameState.h"
#include "city/state/MTRGameStats.h"
#include "core/storage/SaveFolder.h"
#include "core/storage/Storage.h"
#include "core/storage/StoredCheck.h"
#include "core/storage/ValueReader.h"
#include "core/storage/ValueWriter.h"
#include "engine/base/Directories.h"
#include "engine/base/Files.h"
#include "engine/base/Settings.h"
#include "life/balloons/MTRSpeechBalloon.h"
#include "life/settings/MTRSettings.h"
#include "online/leaderboards/LeaderboardController.h"
#include "online/web/CorvidServerEventHandler.h"
#include "online/web/MTRWebService.h"
#include "services/ads/AdMobProvider.h"
#include "services/ads/CrashWatchingInterstitialManager.h"
#include "services/ads/InterstitialSettings.h"
#include "services/ads/SharedAdState.h"
#include "services/ads/VideoRewards2Manager.h"
#include "services/store/IAPCatalog.h"
#include "services/store/IAPValidationManager.h"
#include "services/store/MTR2StoreProduct.h"
#include "services/store/MTRStoreManager.h"
#include "support/LoopbackServer.h"
#include "support/drive/GameTest.h"
#include "support/drive/Town.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <mutex>
#include <set>

namespace Testing {
namespace {

using namespace MTR;
using namespace KestrelEngine::Ads;
namespace fs = std::filesystem;

using Path = std::vector<std::string>;

/// A key read, and the stop of the screen tour that read it first; none when the start did.
struct Read {
    Path path;
    std::optional<std::string> stop;
};

constexpr double Day = 86'400;

std::string Describe(const Path& path) {
    std::string text;
    for (const std::string& key : path)
        text += (text.empty() ? "" : "/") + key;
    return text;
}

/// What every dictionary was asked for while the watch was on.
struct Reads {
    std::mutex lock;
    std::vector<std::pair<StoredDictionary, std::string>> heard;
};

Reads& Heard() {
    static Reads reads;
    return reads;
}

void Hear(const StoredDictionary& dictionary, const std::string& key) {
    const std::scoped_lock lock(Heard().lock);
    Heard().heard.emplace_back(dictionary, key);
}

/// Every dictionary in the tree, by its path.
void Walk(const StoredDictionary& dictionary, Path& path, std::vector<std::pair<StoredDictionary, Path>>& found) {
    found.emplace_back(dictionary, path);
    for (const auto& [key, value] : dictionary)
        if (const auto inner = value.TryAs<StoredDictionary>()) {
            path.push_back(key);
            Walk(*inner, path, found);
            path.pop_back();
        }
}

const StoredValue* Find(const StoredDictionary& root, const Path& path) {
    StoredDictionary dictionary = root;
    for (std::size_t index = 0; index + 1 < path.size(); ++index) {
        const auto inner = dictionary.Get(path[index]).TryAs<StoredDictionary>();
        if (!inner)
            return nullptr;
        dictionary = *inner;
    }
    return dictionary.Find(path.back());
}

/// A key with its numbers left out: one land block, grid cell or tile stands for the others.
std::string WithoutNumbers(const std::string& key) {
    std::string kind;
    for (const char letter : key)
        if (!std::isdigit(static_cast<unsigned char>(letter)))
            kind += letter;
    return kind;
}

/// Each kind of entry once: one tile, land block or achievement stands for the others, and one balloon's records.
std::string ShapeOf(const Path& path) {
    std::string shape;
    for (std::size_t index = 0; index < path.size(); ++index) {
        const std::string& key = path[index];
        const bool alike = (index == 1 && path[0] == "Achievements") ||
                           key.ends_with(MTRSpeechBalloon::LastShownSuffix) ||
                           key.ends_with(MTRSpeechBalloon::LastClickedSuffix);
        shape += (alike ? "*" : WithoutNumbers(key)) + "/";
    }
    return shape;
}

/// The values of another kind, and of the same kind out of the ordinary, that each read key is tried with.
std::vector<StoredValue> DamagedForms(const StoredValue& held) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    std::vector<StoredValue> forms = {nullptr,
                                      "text",
                                      "",
                                      StoredList(),
                                      StoredDictionary(),
                                      StoredArray(),
                                      true,
                                      false,
                                      std::int32_t(-1),
                                      std::int64_t(-1),
                                      std::numeric_limits<std::int32_t>::max(),
                                      std::numeric_limits<std::int64_t>::max(),
                                      Decimal(-1),
                                      -1.0,
                                      nan,
                                      infinity,
                                      -infinity};
    if (held.Is<Currencies>()) {
        forms.emplace_back(Currencies());
        forms.emplace_back(Currencies{{CurrencyNames::Cash, 5}, {CurrencyNames::Gold, -1}});
    }
    return forms;
}

/// What a city may lack that an older version of it held.
bool MayBeLeftOut(const Path& path) {
    static const std::vector<std::string> shapes = {
        // A building that was pulled down, and its cell.
        "Tile(,)/",
        "Grid/,/",
        "Grid/",
    };
    // A building's own values: the readers of every kind of building meet each tile's entry, so none of them can
    // tell a value missing from one that another kind does not write.
    if (path.size() == 2 && path[0].starts_with("Tile("))
        return true;
    // A copy of what the leaderboards' server holds, which it gives again.
    if (path[0] == Kestrel::Cloud::LeaderboardController::StorageKey)
        return true;
    return std::ranges::count(shapes, ShapeOf(path)) > 0;
}

/// A purchase paid for while no city was open, which the desktop's store never leaves. It owes nothing, so that
/// every start that pays it keeps the balance that the cases compare.
void PlantAnOwedPurchase(StoredDictionary root) {
    root.Set(MTRGameState::UnprocessedPurchaseKey, Currencies{{CurrencyNames::Gold, 0}});
}

/// One stored tree: where its versions lie, and whether its files must keep what they once held.
struct Tree {
    StorageLifecycle lifecycle;
    /// Below the data directory; only its `Data` files are the tree's versions.
    const char* folder;
    /// The city declares the entries that every save keeps, so one that a file lacks was lost. The other trees'
    /// readers take a default for a value that is missing.
    bool keepsWhatItHolds;
    /// What no play on the desktop writes, put into the newest file before its reads are recorded and tried.
    void (*plant)(StoredDictionary newest) = nullptr;
};

constexpr Tree City{StorageLifecycle::Game, "Storage/Player/Game", true};
constexpr Tree PlayersTree{StorageLifecycle::Player, "Storage/Player", false};
constexpr Tree InstallsTree{StorageLifecycle::Forever, "Storage", false, &PlantAnOwedPurchase};
constexpr Tree StoresTree{StorageLifecycle::Purchases, "Storage/P", false};

class EveryReadValueTest : public GameTest {
protected:
    static fs::path Folder(const Tree& tree) { return fs::path(Directories::Current().data) / tree.folder; }

    static void Plant(const Tree& tree) {
        if (!tree.plant)
            return;
        const Files files = SaveFiles(Folder(tree));
        const StoredDictionary newest = Newest(files);
        tree.plant(newest);
        KestrelEngine::Files::WriteSafely(Folder(tree) / ("Data" + std::to_string(NewestVersion(files))),
                                          ValueWriter::Encode(newest));
    }

    /// A start on the island, and the first use of what reads its records only when it is used: the store, which on
    /// a phone opens at every start and which the desktop never connects; the advertisements and the crash watcher,
    /// as the game asks whether it may show one; the referrer, which the first request that describes the device
    /// sends; the attribution tokens seen, which the next answer that relays tokens reads.
    void StartAndUse() {
        StartOnIsland();
        const IAPCatalog<MTR2StoreProduct> catalog(
            nullptr, [](const StoredDictionary& metadata) { return std::make_shared<MTR2StoreProduct>(metadata); });
        const IAPValidationManager queue(nullptr);
        CrashWatchingInterstitialManager::Instance().CanShowInterstitial();
        CrashWatchingInterstitialManager::IsEnabled(typeid(AdMobProvider));
        VideoRewards2Manager::Instance().CanGetVideoRewardNow();
        SharedAdState::Instance().IsPayingUser();
        AdMobProvider::Instance().IsReady();
        MTRWebService::Referrer();
        CorvidServerEventHandler::adjust_tokens_seen();
        CorvidServerEventHandler::adwords_tokens_seen();
    }

    /// The keys of the tree's newest file that are looked up while the game starts again, its island opens, the
    /// player opens every screen if `tour`, and it quits, each kind of entry once: the player's and the install's
    /// trees are read as the game starts, the city as its island does, the store's as it opens, some records only
    /// when their screen opens, and some only when they are saved. Leaves the game to start again at the next move.
    std::vector<Read> RecordReads(const Tree& tree, std::set<std::string>& shapes, bool tour) {
        Heard().heard.clear();
        StoredDictionary::WatchReads(&Hear);
        Restart(Day);
        Plant(tree);
        const Files before = SaveFiles(Folder(tree));
        StartAndUse();
        // Once the game has told the decoder its records.
        const StoredDictionary saved = Newest(before);
        // Where each stop's reads begin among those heard.
        std::vector<std::pair<std::size_t, std::string>> stops;
        if (tour) {
            const std::vector<std::string> unreached = TourEveryScreen([&](const std::string& stop) {
                const std::scoped_lock lock(Heard().lock);
                stops.emplace_back(Heard().heard.size(), stop);
            });
            EXPECT_EQ(unreached, std::vector<std::string>()) << "screens that no stop of the tour shows";
        }
        // Before the quit, which lets go of the tree.
        std::vector<std::pair<StoredDictionary, Path>> dictionaries;
        Path root;
        Walk(Storage::Get(tree.lifecycle).Root(), root, dictionaries);
        game->Quit();
        StoredDictionary::WatchReads(nullptr);
        Kill();

        std::vector<Read> reads;
        for (std::size_t index = 0; index < Heard().heard.size(); ++index) {
            const auto& [dictionary, key] = Heard().heard[index];
            const auto found = std::ranges::find(dictionaries, dictionary, &std::pair<StoredDictionary, Path>::first);
            // The save format's own keys, whose other kinds count as missing.
            if (found == dictionaries.end() || key.starts_with("~"))
                continue;
            Path path = found->second;
            path.push_back(key);
            if (!Find(saved, path) || !shapes.insert(ShapeOf(path)).second)
                continue;
            std::optional<std::string> stop;
            for (const auto& [begin, name] : stops)
                if (begin <= index)
                    stop = name;
            reads.push_back({path, stop});
        }
        Heard().heard.clear();
        return reads;
    }

    /// Every stop of the screen tour, each announced to `visiting` first; the screens that none showed.
    std::vector<std::string> TourEveryScreen(const std::function<void(const std::string&)>& visiting = {}) {
        ScreenTour tour(*game);
        for (std::size_t stop = 0; stop < tour.Stops().size(); ++stop) {
            if (visiting)
                visiting(tour.Stops()[stop].name);
            tour.Visit(stop);
        }
        return tour.Unreached();
    }

    /// Each read key with each damaged form, on two starts: a value of another kind must be refused, so that the
    /// newest whole version opens; one that is let through must start cleanly. Older files stay as they were. Called
    /// after a quit, before the game starts again.
    void TryEveryReadKey(const Tree& tree, const std::vector<Read>& reads) {
        // The game's start registers the readers that are asked below and the records that the decoder knows, and
        // takes up the trees.
        game->WaitUntilTappable("PlayButton");
        const Currencies balance = Newest(SaveFiles(Folder(City)))
                                       .Get(MTRGameState::StorageKey)
                                       .As<StoredDictionary>()
                                       .Get(MTRGameState::BalanceKey)
                                       .As<Currencies>();
        Plant(tree);
        const Files whole = SaveFiles(Folder(tree));
        struct Case {
            Path path;
            /// None: removed.
            std::optional<StoredValue> form;
            /// It must be passed over: a value of another kind, or what the older file holds and this one lacks.
            bool refusable;
            /// The screen that reads it, opened after the start.
            std::optional<std::string> stop;
            /// The damaged file, made while the decoder knows the game's records.
            Bytes file;
        };
        // A refusal is the checks' alone, and the same fallback for every key: one start for each entry of the root
        // shows it. Every form that the checks let through meets the game's readers.
        std::vector<Case> cases;
        std::set<std::string> refusalsTried;
        const StoredDictionary newest = Newest(whole);
        // The damaged file goes above the newest whole one, which holds every key tried.
        const StoredCheck wholeCheck = StoredCheck::Run(tree.lifecycle, newest);
        for (const auto& [path, stop] : reads) {
            const StoredValue* found = Find(newest, path);
            if (!found)
                continue;
            const StoredValue held = *found;
            std::vector<std::optional<StoredValue>> forms(1);
            for (const StoredValue& form : DamagedForms(held))
                forms.emplace_back(form);
            for (const std::optional<StoredValue>& form : forms) {
                if (form == held)
                    continue;
                const StoredDictionary damaged = Newest(whole);
                Change(damaged, path, form);
                const StoredCheck check = StoredCheck::Run(tree.lifecycle, damaged);
                const bool passedOver = !check.IsWhole() || !check.HeldOnlyBy(wholeCheck).empty();
                // What the game may leave out, and so what an emptied record may lose too.
                const bool lost = tree.keepsWhatItHolds &&
                                  (!form || (form->Is<StoredDictionary>() && held.Is<StoredDictionary>() &&
                                             !held.As<StoredDictionary>().IsEmpty())) &&
                                  !MayBeLeftOut(path);
                const bool otherKind = form && !form->IsNull() && form->TypeName() != held.TypeName();
                if (lost && !passedOver)
                    ADD_FAILURE() << Describe(path) << (form ? " emptied" : " removed")
                                  << ": nothing declares that every city holds it";
                if (passedOver && !refusalsTried.insert(WithoutNumbers(path[0])).second)
                    continue;
                cases.push_back({path, form, otherKind || (lost && passedOver), stop, ValueWriter::Encode(damaged)});
            }
        }
        // Without the quit, which would save the tree that the game holds over the damaged file.
        Kill();
        const std::string refusal =
            "Unable to load dictionary to " + (Folder(tree) / SaveFolder::DataFilename).string();
        for (const Case& tried : cases) {
            const std::string what =
                Describe(tried.path) +
                (tried.form ? " = " + tried.form->TypeName() + " " + tried.form->ToString() : " removed");
            KestrelEngine::Files::WriteSafely(Folder(tree) / ("Data" + std::to_string(NewestVersion(whole) + 1)),
                                              tried.file);
            bool refused = false;
            for (int start = 0; start < 2; ++start) {
                StartAndUse();
                // Said once: the next save goes above the refused file.
                refused = refused || TakeLogged(refusal) == 1;
                EXPECT_TRUE(game->CanTap("ShopButton")) << what << ", start " << start;
                if (start == 0 && tried.refusable) {
                    EXPECT_TRUE(refused) << what << ": no check covers it";
                }
                if (refused) {
                    EXPECT_EQ(MTRGameState::Instance()->Balance(), balance) << what;
                }
                if (tried.stop) {
                    EXPECT_TRUE(ScreenTour(*game).Visit(*tried.stop)) << what << ": the tour has no " << *tried.stop;
                }
                for (const std::string& fault : TakeFaults())
                    ADD_FAILURE() << what << ", start " << start << ": " << fault;
                Restart();
            }
            const Files after = SaveFiles(Folder(tree));
            for (const auto& [name, bytes] : whole)
                EXPECT_EQ(after.at(name), bytes) << name << " after " << what;
            PutBack(whole, Folder(tree));
        }
    }

    /// Sets the value, or removes it.
    static void Change(const StoredDictionary& root, const Path& path, const std::optional<StoredValue>& value) {
        StoredDictionary parent = root;
        for (std::size_t index = 0; index + 1 < path.size(); ++index)
            parent = parent.Get(path[index]).As<StoredDictionary>();
        if (value)
            parent.Set(path.back(), *value);
        else
            parent.Remove(path.back());
    }

    /// A new game, then the same grown with every kind of building, bought land, a sale, the web service's values
    /// with attribution tokens (one new, which marks the player for a rating request), the tutorial done, the settings
    /// changed, an interstitial shown, a video watched and a package bought; what the second reads beyond the first is
    /// tried there.
    void TryEveryValueThatAStartReads(const Tree& tree) {
        StartAndUse();
        std::set<std::string> shapes;
        TryEveryReadKey(tree, RecordReads(tree, shapes, false));

        StartAndUse();
        {
            Town town(*game);
            town.LayOutBusyTown();
        }
        MTRExpansions& land = *MTRGameStats::Instance()->expansions;
        for (ExpansionBlock* block : land.Blocks()) {
            if (block->Unlocked() || !block->CanUnlock())
                continue;
            land.UnlockBlock(*block, Currencies{CurrencyNames::Cash, 100});
            if (block->Unlocked())
                break;
        }
        MTRWebService::Instance()->HandlePullResponse(
            "userKey=K7Q2\nuserId=42\nsaletype=gold\nsaleseconds=86400\n"
            "specials=a,b\nresidentialBuildingCostGoldMultiplier=0.5\nis_paying_user=false\n"
            "adjust_tokens=own,campaign\nadjust_registered_token=own\n" +
            InterstitialSettings::Instance().LevelInterstitialAmountKey() + "=7");
        MTRWebService::Instance()->ReceivedEGLError();
        MTRSettings& settings = MTRSettings::Instance();
        settings.SetMusicEnabled(false);
        settings.SetSoundEffectsEnabled(false);
        settings.SetNotificationsEnabled(false);
        settings.SetChristmasSettingEnabled(false);
        ShowAdvertisements();
        BuyInTheStore();
        // So that what the screens write is in the file whose reads are recorded.
        TourEveryScreen();
        TryEveryReadKey(tree, RecordReads(tree, shapes, true));
    }

    /// The server's prices, a package bought and paid out, its receipt validated, and a second receipt whose answer
    /// comes after the game has let go of it, so that it is still owed one.
    void BuyInTheStore() {
        constexpr char Api[] = "/mtr2-google/api.php";
        server.On("/", {.body = "userId=42"});
        server.OnRequest(Api, [](const LoopbackServer::Request& request) {
            const std::string action = request.fields.contains("action") ? request.fields.at("action") : "";
            if (action == "purchase_receipt")
                return LoopbackServer::Reply{.body = "OK"};
            if (action == "getallpricepoints")
                return LoopbackServer::Reply{.body = "a.name=deal\na.euro=1.99\na.available=true\na.gold_value=5\n"
                                                     "a.category=shop"};
            return LoopbackServer::Reply{.body = "userId=42"};
        });
        Settings::Override("gameApiUrl", server.Url());
        IAPCatalog<MTR2StoreProduct> catalog(MTRWebService::Instance(), [](const StoredDictionary& metadata) {
            return std::make_shared<MTR2StoreProduct>(metadata);
        });
        MTRStoreManager::Instance()->StartRoutine(catalog.UpdatePricePoints());
        game->Wait(1);
        const std::shared_ptr<MTR2StoreProduct> deal = catalog.FindProduct("deal");
        ASSERT_TRUE(deal);
        // What waited to be paid, such as a return reward due after the starts before, is not the package's.
        Town(*game).DismissPopups();
        const Currencies before = MTRGameState::Instance()->Balance();
        MTRStoreManager::Instance()->PurchaseHandler().OnPurchaseSuccess({deal, "1"});
        game->Wait(1);
        Town(*game).DismissPopups();
        EXPECT_EQ(MTRGameState::Instance()->Balance(), before + deal->Currencies());
        {
            IAPValidationManager queue(MTRWebService::Instance());
            queue.AddPurchase(deal->Identifier(), "1", "first");
            game->Wait(1);
            queue.AddPurchase(deal->Identifier(), "2", "second");
        }
        game->Wait(1);
        const std::vector<LoopbackServer::Request> asked = server.Requests(Api);
        EXPECT_EQ(std::ranges::count_if(asked, [](const auto& request) { return request.fields.contains("receipt"); }),
                  2);
        const StoredDictionary receipts =
            Storage::Get(StorageLifecycle::Purchases).GetDictionary("IAPValidationStorage");
        EXPECT_EQ(receipts.Get("UnverifiedPurchases").As<StoredList>().Count(), 1u);
    }

    /// An interstitial shown while the game was in the background, and a rewarded video watched.
    void ShowAdvertisements() {
        CrashWatchingInterstitialManager& interstitials = CrashWatchingInterstitialManager::Instance();
        interstitials.OnInterstitialWillAppear(AdMobProvider::Instance());
        game->SetPaused(true);
        game->SetPaused(false);
        interstitials.OnInterstitialDidDisappear(AdMobProvider::Instance());
        interstitials.SetLastLevelInterstitial(MTRGameState::Instance()->Level());
        interstitials.SetStartInterstitialCounter(1);
        VideoRewards2Manager::Instance().OnVideoWatched();
    }

    LoopbackServer server;
};

TEST_F(EveryReadValueTest, EveryValueThatAStartReadsOfTheCityIsChecked) {
    TryEveryValueThatAStartReads(City);
}

TEST_F(EveryReadValueTest, EveryValueThatAStartReadsOfThePlayersTreeIsChecked) {
    TryEveryValueThatAStartReads(PlayersTree);
}

TEST_F(EveryReadValueTest, EveryValueThatAStartReadsOfTheInstallsTreeIsChecked) {
    TryEveryValueThatAStartReads(InstallsTree);
}

TEST_F(EveryReadValueTest, EveryValueThatTheStoreReadsOfItsTreeIsChecked) {
    TryEveryValueThatAStartReads(StoresTree);
}

} // namespace
} // namespace Testing
