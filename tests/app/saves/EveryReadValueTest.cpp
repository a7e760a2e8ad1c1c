#include "app/Game.h"
#include "city/economy/CurrencyNames.h"
#include "city/land/ExpansionBlock.h"
#include "city/land/MTRExpansions.h"
#include "city/state/MTRGameState.h"
#include "city/state/MTRGameStats.h"
#include "core/storage/Storage.h"
#include "core/storage/StoredCheck.h"
#include "core/storage/ValueReader.h"
#include "core/storage/ValueWriter.h"
#include "engine/base/Directories.h"
#include "engine/base/Files.h"
#include "life/balloons/MTRSpeechBalloon.h"
#include "online/web/MTRWebService.h"
#include "support/drive/GameTest.h"
#include "support/drive/Town.h"

#include <cmath>
#include <limits>
#include <mutex>
#include <set>

namespace Testing {
namespace {

using namespace MTR;
namespace fs = std::filesystem;

using Path = std::vector<std::string>;
using Files = std::map<std::string, Bytes>;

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
    if (held.Is<Currencies>())
        forms.emplace_back(Currencies());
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
    return std::ranges::count(shapes, ShapeOf(path)) > 0;
}

class EveryReadValueTest : public GameTest {
protected:
    static fs::path CityFolder() { return fs::path(Directories::Current().data) / "Storage/Player/Game"; }

    static Files SaveFiles() {
        Files files;
        for (const fs::directory_entry& entry : fs::directory_iterator(CityFolder()))
            if (entry.is_regular_file())
                files[entry.path().filename()] = *KestrelEngine::Files::ReadBytes(entry.path());
        return files;
    }

    static void PutBack(const Files& files) {
        for (const auto& [name, bytes] : SaveFiles())
            fs::remove(CityFolder() / name);
        for (const auto& [name, bytes] : files)
            KestrelEngine::Files::WriteSafely(CityFolder() / name, bytes);
    }

    static std::string NewestName(const Files& files) { return "Data" + std::to_string(files.size()); }

    static StoredDictionary Newest(const Files& files) {
        return ValueReader::Decode(files.at(NewestName(files))).As<StoredDictionary>();
    }

    /// The keys of the city's saved tree that are looked up while its island starts, each kind of entry once.
    std::vector<Path> RecordReadsOfAStart(const StoredDictionary& saved, std::set<std::string>& shapes) {
        Heard().heard.clear();
        StoredDictionary::WatchReads(&Hear);
        StartOnIsland();
        StoredDictionary::WatchReads(nullptr);

        std::vector<std::pair<StoredDictionary, Path>> dictionaries;
        Path root;
        Walk(Storage::Get(StorageLifecycle::Game).Root(), root, dictionaries);
        std::vector<Path> paths;
        for (const auto& [dictionary, key] : Heard().heard) {
            const auto found = std::ranges::find(dictionaries, dictionary, &std::pair<StoredDictionary, Path>::first);
            // The save format's own keys, whose other kinds count as missing.
            if (found == dictionaries.end() || key.starts_with("~"))
                continue;
            Path path = found->second;
            path.push_back(key);
            if (Find(saved, path) && shapes.insert(ShapeOf(path)).second)
                paths.push_back(path);
        }
        Heard().heard.clear();
        return paths;
    }

    /// Each read key with each damaged form, on two starts: a value of another kind must be refused, so that the
    /// newest whole city opens; one that is let through must open cleanly. Older files stay as they were. Called on
    /// the island, so that the readers are there to ask.
    void TryEveryReadKey(const std::vector<Path>& paths) {
        const Currencies balance = MTRGameState::Instance()->Balance();
        Restart();
        const Files whole = SaveFiles();
        // The game's start registers the readers that are asked below.
        game->WaitUntilTappable("PlayButton");
        struct Case {
            Path path;
            /// None: removed.
            std::optional<StoredValue> form;
            /// It must be passed over: a value of another kind, or what the older file holds and this one lacks.
            bool refusable;
        };
        // A refusal is the checks' alone, and the same fallback for every key: one start for each entry of the root
        // shows it. Every form that the checks let through meets the game's readers.
        std::vector<Case> cases;
        std::set<std::string> refusalsTried;
        const StoredDictionary newest = Newest(whole);
        // The damaged file goes above the newest whole one, which holds every key tried.
        const StoredCheck wholeCheck = StoredCheck::Run(StorageLifecycle::Game, newest);
        for (const Path& path : paths) {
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
                const StoredCheck check = StoredCheck::Run(StorageLifecycle::Game, damaged);
                const bool passedOver = !check.IsWhole() || !check.HeldOnlyBy(wholeCheck).empty();
                // What the game may leave out, and so what an emptied record may lose too.
                const bool lost = (!form || (form->Is<StoredDictionary>() && held.Is<StoredDictionary>() &&
                                             !held.As<StoredDictionary>().IsEmpty())) &&
                                  !MayBeLeftOut(path);
                const bool otherKind = form && !form->IsNull() && form->TypeName() != held.TypeName();
                if (lost && !passedOver)
                    ADD_FAILURE() << Describe(path) << (form ? " emptied" : " removed")
                                  << ": nothing declares that every city holds it";
                if (passedOver && !refusalsTried.insert(WithoutNumbers(path[0])).second)
                    continue;
                cases.push_back({path, form, otherKind || (lost && passedOver)});
            }
        }
        for (const Case& tried : cases) {
            const std::string what =
                Describe(tried.path) +
                (tried.form ? " = " + tried.form->TypeName() + " " + tried.form->ToString() : " removed");
            const StoredDictionary damaged = Newest(whole);
            Change(damaged, tried.path, tried.form);
            KestrelEngine::Files::WriteSafely(CityFolder() / ("Data" + std::to_string(whole.size() + 1)),
                                              ValueWriter::Encode(damaged));
            // The loading screen took the city before the first damaged file was there.
            if (&tried == &cases.front())
                Restart();
            bool refused = false;
            for (int start = 0; start < 2; ++start) {
                StartOnIsland();
                // Said once: the next save goes above the refused file.
                refused = refused || TakeLogged("Unable to load dictionary to") == 1;
                EXPECT_TRUE(game->CanTap("ShopButton")) << what << ", start " << start;
                if (start == 0 && tried.refusable) {
                    EXPECT_TRUE(refused) << what << ": no check covers it";
                }
                if (refused) {
                    EXPECT_EQ(MTRGameState::Instance()->Balance(), balance) << what;
                }
                Restart();
            }
            const Files after = SaveFiles();
            for (const auto& [name, bytes] : whole)
                EXPECT_EQ(after.at(name), bytes) << name << " after " << what;
            PutBack(whole);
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
};

constexpr double Day = 86'400;

/// A new city, then the same grown with every kind of building, bought land, a sale, the web service's values and
/// the tutorial done; what the second reads beyond the first is tried there.
TEST_F(EveryReadValueTest, EveryValueThatAStartReadsIsChecked) {
    StartOnIsland();
    Restart(Day);
    std::set<std::string> shapes;
    TryEveryReadKey(RecordReadsOfAStart(Newest(SaveFiles()), shapes));

    StartOnIsland();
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
    MTRWebService::Instance()->HandlePullResponse("userKey=K7Q2\nuserId=42\nsaletype=gold\nsaleseconds=86400\n"
                                                  "specials=a,b\nresidentialBuildingCostGoldMultiplier=0.5");
    MTRWebService::Instance()->ReceivedEGLError();
    Restart(Day);
    TryEveryReadKey(RecordReadsOfAStart(Newest(SaveFiles()), shapes));
}

} // namespace
} // namespace Testing
