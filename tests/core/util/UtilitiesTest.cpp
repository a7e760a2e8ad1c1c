/*
 * Checks small helpers one at a time: lenient dictionary reads, extreme and random picks, path
 * joining, the frame rate display, random placement, and the pair that keeps a single instance and
 * finds it again. The component tests run frames or simulated seconds before looking at the
 * result.
 */
#include "core/util/ExtensionMethods.h"
#include "core/util/FPSCounter.h"
#include "core/util/IDictionaryExtensions.h"
#include "core/util/MagicalReference.h"
#include "core/util/PathHandler.h"
#include "core/util/Randomizer.h"
#include "core/util/ThereCanBeOnlyOne.h"
#include "engine/base/Json.h"
#include "support/EngineTest.h"

#include <set>

namespace KestrelEngine {
namespace {

using UtilitiesTest = Testing::EngineTest;

TEST_F(UtilitiesTest, LenientGettersConvertOrLogAndGiveTheDefault) {
    using namespace IDictionaryExtensions;
    // The value of "big" is 2 to the power of 40, about 1.1 trillion, which does not fit an int.
    // GetInt therefore logs and gives the default, while GetLong returns the same number whole.
    const StoredDictionary stored{{"text", "12"}, {"word", "twelve"}, {"half", 2.5}, {"big", std::int64_t(1) << 40}};
    EXPECT_EQ(GetInt(stored, "text", -1), 12);
    EXPECT_EQ(GetInt(stored, "half", -1), 2);
    EXPECT_EQ(GetInt(stored, "missing", -1), -1);
    EXPECT_EQ(GetString(stored, "half", ""), "2.5");
    const Json::Object answer{{"id", std::int64_t(1) << 40}, {"ok", "True"}, {"zero", 0}};
    EXPECT_EQ(GetLong(answer, "id", -1), std::int64_t(1) << 40);
    EXPECT_TRUE(GetBoolean(answer, "ok", false));
    EXPECT_FALSE(GetBoolean(answer, "zero", true));
    // Nothing has been logged so far, although one key was missing: an absent key gives the
    // default silently, and only a value that cannot be converted is reported.
    EXPECT_EQ(TakeLogged(""), 0);

    EXPECT_EQ(GetInt(stored, "word", -1), -1);
    EXPECT_EQ(GetInt(stored, "big", -1), -1);
    EXPECT_EQ(TakeLogged(""), 2);
}

TEST_F(UtilitiesTest, TheFirstOfEqualExtremesWins) {
    const std::vector<std::string> words{"one", "a", "b", "two"};
    const auto length = [](const std::string& word) { return word.size(); };
    // True asks for the minimum. "a" and "b" both have length 1, "one" and "two" both length 3,
    // and the earlier word is expected each time.
    EXPECT_EQ(EnumerableExtensions::MinOrMaxObject(words, length, true), "a");
    EXPECT_EQ(EnumerableExtensions::MinOrMaxObject(words, length, false), "one");
    EXPECT_THROW(EnumerableExtensions::MinOrMaxObject(std::vector<std::string>(), length, true), std::logic_error);
}

TEST_F(UtilitiesTest, ChanceReachesEveryItemAndEveryOrder) {
    // The fixed seed makes the run repeatable. Three items have 6 orders, so 200 shuffles leave
    // next to no chance of missing one.
    Random::Seed(1);
    std::set<int> picks;
    std::set<std::vector<int>> orders;
    for (int round = 0; round < 200; ++round) {
        std::vector items{1, 2, 3};
        picks.insert(EnumerableExtensions::PickRandom(items));
        ExtensionMethods::Shuffle(items);
        orders.insert(items);
    }
    EXPECT_EQ(picks.size(), 3u);
    EXPECT_EQ(orders.size(), 6u);
    // For pointers an empty list gives null, whereas MinOrMaxObject throws on one.
    EXPECT_EQ(EnumerableExtensions::PickRandom(std::vector<int*>()), nullptr);
}

TEST_F(UtilitiesTest, PathsJoinWithOneForwardSlash) {
    EXPECT_EQ(PathHandler::Combine("Storage", "/Game"), "Storage/Game");
    EXPECT_EQ(PathHandler::Combine("Storage/", "a\\b"), "Storage/a/b");
}

TEST_F(UtilitiesTest, TheFrameRateShowsZeroUntilItIsMeasured) {
    auto& counter = SceneObject::Create("Counter").AddComponent<FPSCounter>();
    EXPECT_EQ(counter.Text(), "0.000");
    RunSeconds(1);
    EXPECT_EQ(counter.Text(), "60.000");
}

TEST_F(UtilitiesTest, ARandomizerKeepsItsBoundsItsFixedAxesAndTheAspect) {
    SceneObject& cloud = SceneObject::Create("Cloud");
    cloud.SetLocalPosition({0, 7});
    auto& randomizer = cloud.AddComponent<Randomizer>();
    randomizer.minPosition = {10, 10};
    randomizer.maxPosition = {20, 20};
    randomizer.randomizeY = false;
    randomizer.minScale = {2, 8, 1};
    randomizer.maxScale = {3, 9, 1};
    RunFrames();
    // A distance of at most 5 from 15 is the range 10 to 20. The y position keeps its 7, outside
    // that range, because its axis is switched off.
    EXPECT_NEAR(cloud.LocalPosition().x, 15, 5);
    EXPECT_EQ(cloud.LocalPosition().y, 7);
    EXPECT_NEAR(cloud.LocalScale().x, 2.5, 0.5);
    // The y range of 8 to 9 has no effect: the scale drawn for x is used for both axes.
    EXPECT_EQ(cloud.LocalScale().y, cloud.LocalScale().x);
}

TEST_F(UtilitiesTest, TheOnlyOneIsMadeOnceAndAReferenceFindsItsSuccessor) {
    const Template original("Original", [](SceneObject& object) { object.AddComponent<Randomizer>(); });
    // The lambda holds original by reference, so original must outlive each use of maker.
    const Template maker("Maker",
                         [&](SceneObject& object) { object.AddComponent<ThereCanBeOnlyOne>().Template = original; });
    maker.Instantiate();
    maker.Instantiate();
    ASSERT_EQ(SceneObject::FindAll<Randomizer>().size(), 1u);

    MagicalReference<Randomizer> magical;
    magical.reference()->Object().Destroy();
    RunFrames();
    EXPECT_EQ(magical.reference(), nullptr);
    maker.Instantiate();
    // The same reference object, which has just given null, finds the new instance without being
    // told of it.
    EXPECT_NE(magical.reference(), nullptr);
}

} // namespace
} // namespace KestrelEngine
