/*
 * Checks that state objects announce changes, count played time and get their values and fields
 * into storage. A state is either a component in the scene or a singleton reached through
 * Instance, and one templated type here serves as both. Restarts follow a SaveAll, so what is read
 * afterwards came from the file.
 */
#include "core/economy/Currencies.h"
#include "core/state/AbstractState.h"
#include "core/state/GameState.h"
#include "core/state/StatefulSingleton.h"
#include "core/storage/Storage.h"
#include "support/EngineTest.h"

namespace KestrelEngine {
namespace {

using StateTest = Testing::EngineTest;

struct Town : GameState<Town> {
    // Writes each change as key:from>to. Null prints as nothing, so "a:>5" is a new value and
    // "a:5>" a change to null.
    void OnValueChanged(const std::string& key, const StoredValue& from, const StoredValue& to) override {
        changes += key + ":" + from.ToString() + ">" + to.ToString() + " ";
    }
    void OnSecondsPlayed(int seconds) override { lastTold = seconds; }

    std::string changes;
    int lastTold = 0;
};

Town& MakeTown() {
    return SceneObject::Create("Town").AddComponent<Town>();
}

TEST_F(StateTest, OnlyRealChangesAreAnnounced) {
    Town& town = MakeTown();
    // Null for a key that is absent is no change and does not add the key: the last line of this
    // test still gets the default 7. Null over an existing value is kept, and GetValue then
    // returns null instead of the default.
    town.SetValue("none", nullptr);
    town.SetValue("a", 5);
    town.SetValue("a", 5);
    town.SetValue("a", nullptr);
    town.SetValue("b", Currencies("Cash", 1));
    // Currencies are compared by their amounts, so an equal second object is not announced.
    town.SetValue("b", Currencies("Cash", 1.0_m));
    EXPECT_EQ(town.changes, "a:>5 a:5> b:>Currencies ");
    EXPECT_TRUE(town.GetValue("a", 7).IsNull());
    EXPECT_EQ(town.GetValue("none", 7).As<int>(), 7);
}

TEST_F(StateTest, PlayedTimeIsCountedAndItsTotalSurvivesARestart) {
    // Reads the saved state with no Town in the scene. A missing key gives the default and a log
    // entry.
    EXPECT_EQ(Town::PeekValue<std::int64_t>("TotalMinutesPlayed", -1), -1);
    EXPECT_EQ(TakeLogged("dict.ContainsKey(key) = False && (dict[key] is N/A)"), 1);
    Town& town = MakeTown();
    RunSeconds(120.5);
    EXPECT_EQ(town.MinutesPlayedInThisSession(), 2);
    // The last report heard is for 110 seconds, although 120.5 have been run.
    EXPECT_EQ(town.lastTold, 110);

    Storage::SaveAll();
    RestartProcess();
    EXPECT_EQ(Town::PeekValue<std::int64_t>("TotalMinutesPlayed", -1), 2);
    EXPECT_EQ(MakeTown().TotalMinutesPlayed(), 2);
}

template <template <class> class Base>
struct Diary : Base<Diary<Base>> {
    // Ties the stored "pages" to the member itself, so a plain assignment reaches storage without
    // a further call. The base depends on a template parameter, so its members need this-> to be
    // found.
    Diary() { this->Persist("pages", pages); }
    void OnNewGameState() override { this->SetValue("starts", this->Get("starts", 0) + 1); }
    std::string GetStorageKey() const override { return "Diary"; }
    StorageLifecycle GetLifecycle() const override { return StorageLifecycle::Forever; }

    int pages = 1;
};

TEST_F(StateTest, PersistentFieldsAndValuesReachTheFileByThemselves) {
    using Plain = Diary<StatefulSingleton>;
    std::string heard;
    Plain::Instance().ValueChangedEvent.Add([&](const std::string& key, auto&&, auto&&) { heard += key; });
    Plain::Instance().AnyValueChangedEvent.Add([&] { heard += "!"; });
    Plain::Instance().SetValue("mood", "fine");
    Plain::Instance().SetValue("mood", "fine");
    Plain::Instance().pages = 12;
    // One real change was made; the repeated value and the assignment to pages raise no event.
    EXPECT_EQ(heard, "mood!");

    Storage::SaveAll();
    RestartProcess();
    EXPECT_EQ(Plain::Instance().pages, 12);
    EXPECT_EQ(Plain::Instance().Get("mood", ""), "fine");
    // OnNewGameState ran for the new state and not again for the one loaded, or this would be 2.
    EXPECT_EQ(Plain::Instance().Get("starts", 0), 1);
}

TEST_F(StateTest, ARemovedStateComponentNoLongerWritesItsFields) {
    auto& diary = SceneObject::Create("Diary").AddComponent<Diary<AbstractState>>();
    Storage& tree = Storage::Get(StorageLifecycle::Forever);
    diary.pages = 3;
    // Asking for the root brings the live fields into the tree, here pages = 3. The 4 set
    // afterwards must not arrive once the component is gone.
    tree.Root();
    diary.pages = 4;
    diary.Object().Destroy();
    RunFrames();
    EXPECT_EQ(tree.GetDictionary("Diary").GetOrAddDictionary("fields").Get("pages", 0), 3);
}

} // namespace
} // namespace KestrelEngine
