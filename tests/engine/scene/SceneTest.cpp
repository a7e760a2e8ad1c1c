/*
 * Exercises the scene engine mainly through a component that appends a word to a shared string for
 * each callback it gets, so a test can compare the exact order of calls with one literal. The
 * tests build objects, run frames and then read the string, which also empties it, so a comparison
 * covers just what happened since the last read. The later tests use the same fixture for scene
 * loading, transforms, coroutines, delayed calls and events.
 */
#include "engine/scene/Application.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "support/EngineTest.h"

#include <utility>

namespace Vantor {
namespace {

struct IGreeted {
    virtual ~IGreeted() = default;
    virtual void OnGreeted(int times) = 0;
};

/// Writes its moments into a shared diary.
class Diarist : public Component, public IGreeted {
public:
    // Keeps a reference to the diary, so the string must outlive the component.
    Diarist(std::string& diary, std::string name) : diary(diary), name(std::move(name)) {}

    void OnCreate() override { Note("create"); }
    void OnActivate() override { Note("on"); }
    void OnDeactivate() override { Note("off"); }
    void OnFirstFrame() override { Note("first"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnAppPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnAppQuit() override { Note("quit"); }
    void OnRemoved() override { Note("removed"); }
    void OnGreeted(int times) override { Note("greeted" + std::to_string(times)); }

    std::string failsAt;

private:
    void Note(const std::string& moment) {
        // Throws before writing, so a failing moment leaves no entry. The match is on the moment
        // alone, without the component's name.
        if (moment == failsAt)
            throw std::runtime_error("broken " + moment);
        diary += name + "." + moment + " ";
    }

    std::string& diary;
    std::string name;
};

// A base of its own, listed before EngineTest, so the string is constructed first and destroyed
// last. Components that still write while the engine base is torn down then have a valid string.
struct Diary {
    std::string diary;
};

class SceneTest : protected Diary, public Testing::EngineTest {
protected:
    Diarist& Add(SceneObject& object, const std::string& name) { return object.AddComponent<Diarist>(diary, name); }
    std::string Read() { return std::exchange(diary, ""); }
};

TEST_F(SceneTest, MomentsFollowTheOrderInWhichComponentsWereAdded) {
    // Nothing is called while the callback runs. Afterwards the components go through in the order
    // they were added, each with create and on together, so the child's "a" comes before its
    // parent's "b".
    Stage::Build([&] {
        SceneObject& parent = SceneObject::Create("Parent");
        Add(parent.CreateChild("Child"), "a");
        Add(parent, "b");
        EXPECT_EQ(Read(), "");
    });
    EXPECT_EQ(Read(), "a.create a.on b.create b.on ");
    RunFrames(2);
    // OnFirstFrame runs in the first of the two frames only, and all components finish OnFrame
    // before one of them gets OnLateFrame.
    EXPECT_EQ(Read(), "a.first b.first a.frame b.frame a.late b.late a.frame b.frame a.late b.late ");
}

TEST_F(SceneTest, CreationWaitsForActivationAndTheFirstFrameForEnabling) {
    SceneObject& parent = SceneObject::Create("Parent");
    parent.SetActive(false);
    Diarist& diarist = Add(parent.CreateChild("Child"), "a");
    diarist.SetEnabled(false);
    RunFrames();
    EXPECT_EQ(Read(), "");
    // A child under an inactive parent has not been created yet, and a search by path does not
    // find it.
    EXPECT_EQ(SceneObject::Find("/Parent/Child"), nullptr);

    parent.SetActive(true);
    RunFrames();
    // Activation alone creates the component; being disabled still holds back "on" and the first
    // frame.
    EXPECT_EQ(Read(), "a.create ");
    EXPECT_EQ(SceneObject::Find("/Parent/Child"), &diarist.Object());

    diarist.SetEnabled(true);
    RunFrames();
    parent.SetActive(false);
    parent.SetActive(true);
    RunFrames();
    // Switching the parent off and on repeats "off" and "on", but not "first".
    EXPECT_EQ(Read(), "a.on a.first a.frame a.late a.off a.on a.frame a.late ");
}

TEST_F(SceneTest, RemovalHappensOnceAtTheEndOfTheFrameAndExpiresHandles) {
    SceneObject& parent = SceneObject::Create("Parent");
    const Ref<Diarist> diarist = Add(parent.CreateChild("Child"), "a");
    Event<int> event;
    event.Add(diarist.Get(), &Diarist::OnGreeted);
    RunFrames();
    // Discards the entries of creation and the first frame.
    Read();

    // Three overlapping requests in one frame must lead to a single "a.removed". The handle stays
    // valid until that frame ends, which lets the third line still go through it.
    diarist->DestroyComponent();
    parent.Destroy();
    diarist->Object().Destroy();
    ASSERT_TRUE(diarist);
    RunFrames();
    // The receiver is still registered here, but it has expired, so raising the event must add
    // nothing.
    event(1);
    EXPECT_EQ(Read(), "a.frame a.late a.off a.removed ");
    EXPECT_TRUE(diarist.IsExpired());
    EXPECT_THROW(diarist->SetEnabled(false), std::logic_error);
}

TEST_F(SceneTest, AFailingReceiverIsLoggedAndTheOthersGoOn) {
    SceneObject& object = SceneObject::Create("Object");
    Add(object, "a").failsAt = "greeted2";
    Add(object, "b");
    Add(object.CreateChild("Child"), "c").failsAt = "frame";
    Read();

    object.Send(&IGreeted::OnGreeted, 1);
    object.Broadcast(&IGreeted::OnGreeted, 2);
    // Send reaches the object's own components and Broadcast those of its child too. "a.greeted2"
    // is absent because "a" threw there, and "b" and "c" were called all the same.
    EXPECT_EQ(Read(), "a.greeted1 b.greeted1 b.greeted2 c.greeted2 ");
    RunFrames();
    EXPECT_TRUE(Read().ends_with("c.late "));
    // One message is from "a" at greeted2, the other from "c" at its frame. A throw in OnFrame
    // does not keep "c" from its late call.
    EXPECT_EQ(TakeLogged("broken"), 2);
}

TEST_F(SceneTest, ASpecimenIsReadableButNeverPartOfTheScene) {
    // The template's own object can be queried, yet it gets no callbacks and no search finds it.
    // Just the instance made below is created and activated.
    const Template house("House", [&](SceneObject& object) { Add(object, "a"); });
    EXPECT_NE(house.GetComponent<IGreeted>(), nullptr);
    RunFrames();
    EXPECT_EQ(Read(), "");
    EXPECT_TRUE(SceneObject::FindAll<Diarist>().empty());
    EXPECT_EQ(house.Instantiate().Path(), "/House");
    EXPECT_EQ(Read(), "a.create a.on ");
}

TEST_F(SceneTest, AHeldSceneStopsAtNinetyPercentAndThenReplacesAllButKeptObjects) {
    const Ref<SceneObject> old = SceneObject::Create("Old");
    const Ref<SceneObject> kept = SceneObject::Create("Kept");
    kept->KeepAcrossScenes();
    Scenes::Register("Next", {[] { SceneObject::Create("New"); }, {[] {}, [] {}}});

    const auto load = Scenes::LoadInBackground("Next");
    load->allowSceneActivation = false;
    RunFrames();
    // One of the scene's two loading steps is done after a frame: half of 0.9 is 0.45. With
    // activation held, progress then stays at 0.9 however many frames run, and the old objects
    // live on.
    EXPECT_FLOAT_EQ(load->Progress(), 0.45f);
    RunFrames(5);
    EXPECT_FLOAT_EQ(load->Progress(), 0.9f);
    EXPECT_TRUE(old);

    load->allowSceneActivation = true;
    RunFrames();
    EXPECT_TRUE(load->IsDone() && kept && !old && SceneObject::Find("New"));
}

TEST_F(SceneTest, PauseIsToldOnceAndQuitComesBeforeRemoval) {
    Add(SceneObject::Create("Object"), "a");
    Read();
    Application::SetPaused(true);
    Application::SetPaused(true);
    Application::SetPaused(false);
    Application::Shutdown();
    EXPECT_EQ(Read(), "a.pause a.resume a.quit a.off a.removed ");
}

TEST_F(SceneTest, WorldPositionsFollowMirroredAndMovedParents) {
    SceneObject& parent = SceneObject::Create("Parent");
    SceneObject& child = parent.CreateChild("Child", {10, 5, -1});
    EXPECT_EQ(child.Position(), Vector3(10, 5, -1));
    parent.SetLocalScale({-2, 1});
    parent.SetLocalPosition({100, 0, -1});
    // Scale comes before offset: 100 + 10 * -2 = 80 for x, 0 + 5 * 1 = 5 for y, and -1 + -1 = -2
    // for z.
    EXPECT_EQ(child.Position(), Vector3(80, 5, -2));
    child.SetPosition({0, 0, 0});
    // The inverse of the above: (0 - 100) / -2 = 50 for x and 0 - -1 = 1 for z.
    EXPECT_EQ(child.LocalPosition(), Vector3(50, 0, 1));
}

// The coroutine holds the diary by reference across its waits, so the string must live until the
// routine has ended.
Routine Child(std::string& diary) {
    diary += "child ";
    co_yield WaitForSeconds(1);
    diary += "woke ";
}

Routine Parent(std::string& diary) {
    co_yield Child(diary);
    diary += "parent ";
    co_yield NextFrame;
    diary += "end ";
}

TEST_F(SceneTest, RoutinesStartAtOnceWaitInScaledTimeAndResumeWithTheirChild) {
    auto& runner = SceneObject::Create("Runner").AddComponent<Component>();
    Time::SetScale(2);
    const RoutineHandle handle = runner.StartRoutine(Parent(diary));
    EXPECT_EQ(Read(), "child ");
    // At scale 2 the child's second passes in half a real second, which is 30 frames here. After
    // 29 it must still sleep; the 30th wakes it and also resumes the parent.
    RunFrames(29);
    EXPECT_EQ(Read(), "");
    RunFrames();
    EXPECT_EQ(Read(), "woke parent ");
    RunFrames();
    EXPECT_FALSE(handle->IsRunning());
}

Routine DeactivateSelf(Component& owner, std::string& diary) {
    co_yield NextFrame;
    owner.Object().SetActive(false);
    diary += "finished the step ";
    co_yield NextFrame;
    diary += "ran again ";
}

TEST_F(SceneTest, ARoutineThatDeactivatesItsObjectFinishesItsStepAndEnds) {
    auto& runner = SceneObject::Create("Runner").AddComponent<Component>();
    runner.StartRoutine(DeactivateSelf(runner, diary));
    RunFrames();
    // Activating the object again does not revive the routine, so "ran again" is never written.
    runner.Object().SetActive(true);
    RunFrames(3);
    EXPECT_EQ(Read(), "finished the step ");
}

TEST_F(SceneTest, RepeatedCallsRunUntilCancelled) {
    auto& runner = SceneObject::Create("Runner").AddComponent<Component>();
    int calls = 0;
    const Action<> count = [&] { ++calls; };
    runner.InvokeRepeating(count, 1, 2);
    runner.Invoke([&] { calls += 100; }, 6);
    RunSeconds(5.5);
    // The calls fall at 1, 3 and 5 seconds. Cancelling by the same Action stops these only; the
    // single call at 6 seconds still adds its 100, giving 103.
    EXPECT_EQ(calls, 3);
    runner.CancelInvoke(count);
    RunSeconds(5);
    EXPECT_EQ(calls, 103);
    EXPECT_FALSE(runner.IsInvoking());
}

TEST_F(SceneTest, EventsDispatchOverASnapshotAndRemoveByOwnerAndMethod) {
    SceneObject& object = SceneObject::Create("Object");
    Diarist& a = Add(object, "a");
    Diarist& b = Add(object, "b");
    Read();
    Event<int> event;
    // Removes "b" while the event is being dispatched. "b" still hears the first call, since that
    // runs over a snapshot, but not the second, where this removal finds nothing left to remove.
    event.Add([&](int) { event.Remove(&b, &Diarist::OnGreeted); });
    event.Add(&a, &Diarist::OnGreeted);
    event.Add(&b, &Diarist::OnGreeted);
    event(1);
    event(2);
    EXPECT_EQ(Read(), "a.greeted1 b.greeted1 a.greeted2 ");
}

} // namespace
} // namespace Vantor
