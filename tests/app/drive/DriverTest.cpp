/*
 * Plays text commands against a small made-up scene and checks where taps land, how refusals read,
 * and how the clocks, a restart and a kill behave. Build runs whenever the scene loads, while the
 * clicks and quits it feeds live in the fixture, so they add up across restarts.
 */
#include "engine/base/DateTime.h"
#include "engine/render/Camera.h"
#include "engine/render/Collider2D.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/widgets/ButtonWidget.h"
#include "engine/widgets/WidgetRoot.h"
#include "support/drive/GameTest.h"

#include <gmock/gmock.h>

namespace Vantor {
namespace {

using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

class QuitCounter : public Component {
public:
    // Holds a reference, so the counter has to outlive the component; the fixture's member does.
    explicit QuitCounter(int& quits) : quits(quits) {}
    void OnAppQuit() override { ++quits; }

private:
    int& quits;
};

/// A button in a corner, a far-off house behind a tree, and a popup that covers the screen when it is active.
class DriverTest : public Testing::GameTest {
protected:
    DriverTest()
        : GameTest([this] {
              Scenes::Register("Scene", {[this] { Build(); }});
              Scenes::Load("Scene");
          }) {}

    void Build() {
        SceneObject::Create("Camera").AddComponent<Camera>();
        SceneObject& island = SceneObject::Create("Island");
        island.AddComponent<QuitCounter>(quits);
        // The tree overlaps the left 70 of the house's 100 units, which leaves the strip from 5070
        // to 5100 to tap.
        island.CreateChild("House", {5000, 0, 2}).AddComponent<BoxCollider2D>(Rect{0, 0, 100, 100});
        island.CreateChild("Tree", {5000, 0, 1}).AddComponent<BoxCollider2D>(Rect{0, 0, 70, 100});

        SceneObject& gui = SceneObject::Create("GUI");
        gui.AddComponent<WidgetRoot>();
        SceneObject& button = gui.CreateChild("Button", {-400, 300});
        button.AddComponent<Widget>(Vector2{80, 40});
        button.AddComponent<ButtonWidget>().Clicked.Add([this] { ++clicks; });
        popup = gui.CreateChild("Popup");
        // Large enough to lie over the button too, so a tap there is refused while the popup is
        // active.
        popup->AddComponent<Widget>(Vector2{4000, 4000}).blocksPresses = true;
        popup->SetActive(false);
    }

    static Vector2 PointerInWorld() { return Camera::Main()->ScreenToWorldPoint(Input::MousePosition()); }

    Ref<SceneObject> popup;
    int clicks = 0;
    int quits = 0;
};

TEST_F(DriverTest, TapsLandWhereAPlayersWould) {
    // Blank lines and lines that start with # are skipped. The output is that of list alone, with
    // the full path.
    EXPECT_EQ(Play("tap Button\n\n# twice\ntap /GUI/Button\nlist"), "tap /GUI/Button\n");
    EXPECT_EQ(clicks, 2);

    Play("tap Island/House");
    EXPECT_TRUE((Rect{5070, 0, 30, 100}).Contains(PointerInWorld()));

    Play("drag-cell 40 12 42 12");
    EXPECT_LT((PointerInWorld() - Vector2{1500, -1375}).Length(), 0.1);
}

TEST_F(DriverTest, ACommandThatCannotBeCarriedOutSaysWhy) {
    // Hosting builds the scene, and popup is not set before that.
    game->Host();
    popup->SetActive(true);
    // The pause comes last, since no row resumes the game.
    const std::pair<std::string, std::string> cases[] = {
        {"tap Button", "Popup"},     {"tap-cell 1 1", "covered by /GUI/Popup"},
        {"tap ton", "no active"},    {"wait 1\nfly", "line 2"},
        {"tap-cell 1", "2 numbers"}, {"date soon", "Not a date"},
        {"type x", "No text field"}, {"pause\nkey Escape", "paused"},
    };
    for (const auto& refused : cases)
        EXPECT_THAT([&] { Play(refused.first); }, ThrowsMessage<Testing::DriveError>(HasSubstr(refused.second)));
    // A refused tap must not reach the button beneath the popup.
    EXPECT_EQ(clicks, 0);
}

TEST_F(DriverTest, TheWallClockGoesOnWhileFramesDoNot) {
    Play("date 2030-01-01T00:00:00Z\nwait 2\npause\nwait 10\nskip 48");
    // Only the 2 seconds before the pause count here, but the wall clock gets 2 + 10 + 48 = 60.
    EXPECT_NEAR(Time::Now(), 2, 0.05);
    EXPECT_NEAR(double(clock->utcTicks - DateTime(2030, 1, 1).Ticks()) / Clock::TicksPerSecond, 60, 0.05);
}

TEST_F(DriverTest, ARestartQuitsNormallyAndAKillDoesNot) {
    game->Host();
    Restart();
    game->Tap("Button");
    Kill();
    game->Tap("Button");
    // The restart accounts for the one quit; the two clicks show that the button works after both.
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(clicks, 2);
}

} // namespace
} // namespace Vantor
