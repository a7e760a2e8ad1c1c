/*
 * Puts a Serializing component beside a listener that logs each callback, and checks the order in
 * which state is read from and written to the Game tree. The log text shows the order of the
 * calls, and the dictionary under the component's key shows what was stored. Some tests call
 * Serialize before a frame has run, others let RunFrames set off the first read.
 */
#include "core/storage/Serializing.h"

#include "core/storage/Storage.h"
#include "core/storage/StoredValue.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

namespace KestrelEngine {
namespace {

struct Hut : Component, ISerializingListener {
    void OnDeserialize(const StoredDictionary& values) override {
        heard += "read ";
        values.Read("level", level);
        // The exchange empties the hook before calling it, so it runs once. Left in place, the
        // read and write hooks of the opposite-request test would set each other off without end.
        std::exchange(duringRead, {})();
    }
    void OnDeserialized() override { heard += "loaded "; }
    void OnSerialize(StoredDictionary& values) override {
        heard += "write ";
        values.Set("level", level);
        std::exchange(duringWrite, {})();
    }
    void OnSerialized() override { heard += "stored "; }

    int level = 1;
    std::string heard;
    Action<> duringRead;
    Action<> duringWrite;
};

class SerializingTest : public Testing::EngineTest {
protected:
    SerializingTest() { serializing.StorageKey = "Hut"; }

    // The order of these members matters: serializing is added to the object that hut was created
    // on.
    StoredDictionary root = Storage::Get(StorageLifecycle::Game).Root();
    Hut& hut = SceneObject::Create("Hut").AddComponent<Hut>();
    Serializing& serializing = hut.Object().AddComponent<Serializing>();
};

TEST_F(SerializingTest, AnEarlyWriteReadsFirstAndTheFirstFrameDoesNotReadAgain) {
    root.Set("Hut", StoredDictionary{{"level", 4}});
    serializing.Serialize();
    RunFrames();
    EXPECT_EQ(hut.heard, "read loaded write stored ");
    EXPECT_EQ(Serializing::DictToString(root.GetOrAddDictionary("Hut")), R"({ "level" => "4" })");
}

TEST_F(SerializingTest, ARequestMadeDuringTheOppositeOneFollowsIt) {
    root.Set("Hut", StoredDictionary());
    hut.duringRead = [&] { serializing.Serialize(); };
    hut.duringWrite = [&] { serializing.Deserialize(); };
    RunFrames();
    EXPECT_EQ(hut.heard, "read loaded write stored read loaded ");
}

TEST_F(SerializingTest, ADamagedEntryIsSkippedAndThenReplaced) {
    // A number cannot be read as a dictionary, so "read" is absent from the log, level keeps its
    // 1, and the write puts a proper dictionary in place of the 5.
    root.Set("Hut", 5);
    serializing.Serialize();
    EXPECT_EQ(hut.heard, "loaded write stored ");
    EXPECT_EQ(root.GetOrAddDictionary("Hut").Get("level", 0), 1);
}

TEST_F(SerializingTest, RenamingMovesTheStateOverWhatWasThere) {
    root.Set("Moved", StoredDictionary{{"level", 9}});
    serializing.Serialize();
    serializing.Rename("Moved");
    EXPECT_FALSE(root.Contains("Hut"));
    EXPECT_EQ(root.GetOrAddDictionary("Moved").Get("level", 0), 1);
    serializing.Delete();
    EXPECT_TRUE(root.IsEmpty());
}

} // namespace
} // namespace KestrelEngine
