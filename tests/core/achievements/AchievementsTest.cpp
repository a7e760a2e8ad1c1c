/*
 * Checks which events achievement definitions raise, in what sequence, and what of their state
 * survives in storage. Trophies is a manager with three achievements that writes the events it
 * hears into one string, so a test compares their sequence as well as their content. Tests start
 * it through the fixture, change a definition looked up by key, then take the text with Heard(),
 * which also empties it for the next step. The storage tests use the same start, after a process
 * restart or over a dictionary filled beforehand.
 */
#include "core/achievements/AchievementManager.h"
#include "core/audio/SoundEffects.h"
#include "core/storage/Storage.h"
#include "core/storage/StoredValue.h"
#include "engine/base/Format.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

namespace KestrelEngine {
namespace {

struct Trophies : AchievementManager {
    Trophies() {
        for (const char* key : {"a", "b", "c"}) {
            auto& achievement = *Achievements.emplace_back(std::make_shared<AchievementDefinition>());
            achievement.Key = key;
            // Three thresholds: a value of 60 has passed 10 and 50, which makes level 2, and
            // progress is measured against the last one, 60/100 = 0.6.
            achievement.Levels = {{10, {}}, {50, {}}, {100, {}}};
        }
        AchievementLevelChanged.Add([this](auto&, int from, int to) { heard += Format("level{0}>{1} ", from, to); });
        AchievementValueChanged.Add([this](auto&, int from, int to) { heard += Format("value{0}>{1} ", from, to); });
        AchievementShownChanged.Add([this](auto&) { heard += "shown "; });
        AchievementOrderChanged.Add([this] { heard += "order "; });
        AchievementsActiveChanged.Add([this](const Definitions& changed) { heard += "active:" + changed[0]->Key; });
        Process::State<SoundEffects>().Requested.Add(this, [this](const AudioClip&) { heard += "sound "; });
    }

    bool IsActiveAchievement(const AchievementDefinition& achievement) override { return achievement.Key != inactive; }
    AchievementDefinition& operator[](const std::string& key) { return *AchievementsByKey().At(key); }
    std::string Heard() { return std::exchange(heard, {}); }

    std::string Order() const {
        std::string keys;
        for (const auto& achievement : SortedAchievements())
            keys += achievement->Key;
        return keys;
    }

    // No key is named here at first, so a, b and c count as active until a test sets one.
    std::string inactive;
    std::string heard;
};

class AchievementsTest : public Testing::EngineTest {
protected:
    Trophies& Start() {
        auto& trophies = SceneObject::Create("Trophies").AddComponent<Trophies>();
        RunFrames();
        return trophies;
    }
};

TEST_F(AchievementsTest, EveryLevelPassedIsAnnouncedBeforeTheValueAndIsSaved) {
    Trophies& trophies = Start();
    trophies["a"].SetShown(true);
    trophies["a"].Add(60);
    // Each passed threshold gives its own level event and sound, and the value follows once as a
    // single step. The last "shown" is the flag falling back to false with the new levels, which
    // is why false is loaded below.
    EXPECT_EQ(trophies.Heard(), "shown level0>1 sound level1>2 sound value0>60 shown ");
    EXPECT_FLOAT_EQ(trophies["a"].Progress(), 0.6f);
    // A falling value does not take levels back: 5 is below the first threshold, yet level 2 is
    // loaded.
    trophies["a"].Set(5);

    Storage::SaveAll();
    RestartProcess();
    AchievementDefinition& loaded = Start()["a"];
    EXPECT_EQ(std::tuple(loaded.Level(), loaded.Value(), loaded.Shown()), std::tuple(2, 5, false));
}

TEST_F(AchievementsTest, AStoredStateKeepsItsValuesAndGainsOnlyWhatItLacks) {
    // Filled before Start(), so the manager finds an entry that has a level and a value but no
    // shown flag.
    StoredDictionary stored =
        Storage::Get(StorageLifecycle::Game).Root().GetOrAddDictionary("Achievements").GetOrAddDictionary("a");
    stored.Set(AchievementDefinition::LevelKey, 1);
    stored.Set(AchievementDefinition::ValueKey, 20);
    AchievementDefinition& loaded = Start()["a"];
    EXPECT_EQ(std::tuple(loaded.Level(), loaded.Value(), loaded.Shown()), std::tuple(1, 20, false));
    EXPECT_TRUE(stored.Contains(AchievementDefinition::ShownKey));
}

TEST_F(AchievementsTest, TheOrderFollowsCompletionThenPriorityThenProgress) {
    Trophies& trophies = Start();
    trophies["c"].Set(5);
    trophies["c"].Set(6);
    // The first Set moves c ahead of a and b. The second raises c further without moving it, so no
    // order event follows.
    EXPECT_EQ(trophies.Heard(), "value0>5 order value5>6 ");
    EXPECT_EQ(trophies.Order(), "cab");
    trophies["b"].Priority = 1;
    trophies["b"].Set(1);
    // Priority outweighs progress: b leads with 1/100 against 6/100 for c.
    EXPECT_EQ(trophies.Order(), "bca");
    trophies["b"].Set(100);
    // At 100 the last threshold is reached, and a completed achievement goes behind even the
    // untouched a, whatever its priority.
    EXPECT_EQ(trophies.Order(), "cab");

    trophies.Heard();
    trophies.Reset();
    // A reset drops b from level 3 to 0 in one step and without a sound, says nothing of a, which
    // had nothing to lose, and reports the order once at the end.
    EXPECT_EQ(trophies.Heard(), "level3>0 value100>0 value6>0 order ");
    EXPECT_EQ(trophies.Order(), "bac");
}

TEST_F(AchievementsTest, AnInactiveAchievementDoesNotCountAndIsReportedOnce) {
    Trophies& trophies = Start();
    trophies.inactive = "b";
    trophies["b"].Add(10);
    // Neither a level nor a value event is expected from the Add, just one activity report within
    // these eleven seconds.
    RunSeconds(11);
    EXPECT_EQ(trophies.Heard(), "active:b");
}

} // namespace
} // namespace KestrelEngine
