/*
 * Feeds mouse, wheel and touch events to the island and checks whether they become taps, pans,
 * glides, zooms or moves of a preview. Events are posted first and take effect when frames run, so
 * the helpers put each stage of a gesture in a frame of its own. Results are read from the
 * camera's position and half height, from the tap counts of placed buildings, or from the builder.
 * Screen points for cells depend on the current view and must be calculated before a gesture moves
 * it.
 */
#include "world/input/IslandInput.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "world/WorldFixture.h"
#include "world/input/InputManager.h"

namespace Testing {

// The bounds allow half-heights from 225 to 900, and the camera starts at 562.5 over the top of cell (20, 20).
class IslandInputTest : public WorldTest {
protected:
    // The centre of the 1280 by 720 screen, so a zoom about this point does not shift the camera.
    static constexpr Vector2 Middle{640, 360};

    Camera& View() const { return *island->islandCamera; }
    Vector2 Eye() const { return View().Object().Position().XY(); }
    Vector2 OnScreen(GridIndex cell) const {
        return View().WorldToScreenPoint(Grid().GetWorldPositionForGridPoint(GridPoint(cell, true)));
    }

    // Press, movement and release each get a frame. Posted together, they would not show how the
    // input behaves between them.
    void DragMouse(Vector2 from, Vector2 to) {
        Input::PostMouseMove(from);
        Input::PostMouseButton(MouseButton::Left, true);
        RunFrames();
        Input::PostMouseMove(to);
        RunFrames();
        Input::PostMouseButton(MouseButton::Left, false);
        RunFrames();
    }

    /// One frame with a finger on each point.
    void Touch(TouchPhase phase, std::initializer_list<Vector2> points) {
        // Fingers are numbered by their place in the list, so a gesture must name its points in
        // the same order in every call.
        int finger = 0;
        for (Vector2 point : points)
            Input::PostTouch({finger++, point, phase});
        RunFrames();
    }
};

TEST_F(IslandInputTest, AShortMovementIsATapAndALongerOnePansWithoutGliding) {
    const TestBuilding& hut = Place("hut", {20, 20});
    const Vector2 start = OnScreen({20, 20});
    // Eleven pixels still count as a tap and leave the camera exactly where it was. Twelve begin a
    // pan.
    DragMouse(start, start + Vector2{11, 0});
    EXPECT_EQ(hut.taps, 1);
    EXPECT_EQ(Eye(), (Vector2{0, -1000}));

    DragMouse(start, start + Vector2{12, 0});
    RunSeconds(1);
    EXPECT_EQ(hut.taps, 1);
    // The cell has moved the full 12 pixels, so the distance up to the threshold is not lost. The
    // second that passed shows that nothing glides on.
    EXPECT_NEAR(OnScreen({20, 20}).x, start.x + 12, 0.01);
}

TEST_F(IslandInputTest, AFingerMayStrayFartherThanTheMouseAndStillTap) {
    const TestBuilding& hut = Place("hut", {20, 20});
    const Vector2 start = OnScreen({20, 20});
    // The limit is a physical distance, scaled by the screen's density.
    const float threshold = island->dpi() * FingerTracker::MinMovementDistance;
    // The expected taps are running totals. Straying too far adds none, even though the finger
    // lifts where it began.
    for (const auto& [stray, taps] : {std::pair{threshold - 1, 1}, {threshold + 1, 1}, {0.f, 2}}) {
        Touch(TouchPhase::Began, {start});
        Touch(TouchPhase::Moved, {start + Vector2{0, stray}});
        Touch(TouchPhase::Ended, {start});
        EXPECT_EQ(hut.taps, taps) << stray;
    }
}

TEST_F(IslandInputTest, AFlingGlidesOnUntilItSlowsDownOrIsCaught) {
    const auto fling = [this] {
        Touch(TouchPhase::Began, {Middle});
        Touch(TouchPhase::Moved, {Middle + Vector2{30, 0}});
        Touch(TouchPhase::Ended, {Middle + Vector2{60, 0}});
        // The place in the frame of release is the reference for how far the view glides
        // afterwards. Moving the finger right takes the camera left.
        return Eye().x;
    };
    const float released = fling();
    RunSeconds(3);
    EXPECT_LT(Eye().x, released - 100);
    EXPECT_EQ(island->input()->cameraAnimation(), CameraRig::CameraAnimation::None);

    const float caught = fling();
    Touch(TouchPhase::Began, {Middle});
    Touch(TouchPhase::Ended, {Middle});
    RunSeconds(1);
    // The comparison is exact because the frame in which the finger lands may not move the view
    // any more.
    EXPECT_EQ(Eye().x, caught);
}

TEST_F(IslandInputTest, APinchHoldsThePointBetweenTheFingersAndStopsAtTheLimit) {
    const Vector2 between{800, 400};
    const Vector2 held = View().ScreenToWorldPoint(between);
    Touch(TouchPhase::Began, {between - Vector2{20, 0}, between + Vector2{20, 0}});
    // The fingers go from 40 to 600 pixels apart, a factor of 15. That would bring the half height
    // to 37.5, so the limit of 225 decides.
    Touch(TouchPhase::Moved, {between - Vector2{300, 0}, between + Vector2{300, 0}});
    EXPECT_FLOAT_EQ(View().orthographicSize, 225);
    // The held point lies off the screen's centre, so the camera has to move along with the zoom,
    // by the amount that the limit allowed.
    EXPECT_NEAR((View().ScreenToWorldPoint(between) - held).Length(), 0, 0.01);
}

TEST_F(IslandInputTest, APinchFromOrToOnePointLeavesTheZoomAlone) {
    // Fingers at one point have no distance, and a ratio of distances would divide by zero. The
    // last movement tries the opposite case, a new distance of zero.
    Touch(TouchPhase::Began, {Middle, Middle});
    Touch(TouchPhase::Moved, {Middle - Vector2{50, 0}, Middle + Vector2{50, 0}});
    Touch(TouchPhase::Moved, {Middle, Middle});
    EXPECT_FLOAT_EQ(View().orthographicSize, 562.5f);
    EXPECT_EQ(Eye(), (Vector2{0, -1000}));
}

TEST_F(IslandInputTest, TheWheelZoomsByTheSameStepEasedOrNotAndWithinTheLimits) {
    const auto turn = [this](float notches, double seconds) {
        Input::PostWheel({0, notches});
        RunSeconds(seconds);
        return View().orthographicSize;
    };
    // One notch takes 25 off the half height, whatever its current value: 562.5 to 537.5, then
    // 512.5 with easing.
    EXPECT_NEAR(turn(1, FrameSeconds), 537.5, 0.01);
    island->input()->wheelEasingSeconds = 0.06f;
    // With easing, a single frame covers only part of the step. The call with zero notches then
    // merely lets the rest run out.
    EXPECT_GT(turn(1, FrameSeconds), 520);
    EXPECT_NEAR(turn(0, 1), 512.5, 0.01);
    EXPECT_NEAR(turn(-100, 1), 900, 0.01);
    EXPECT_NEAR(turn(100, 1), 225, 0.01);
}

TEST_F(IslandInputTest, CentringGlidesAsFarAsTheBoundsAllowAndALargerWindowStaysInside) {
    island->input()->CenterViewOn(GridIndex(39, 0), true);
    RunSeconds(0.25);
    // The view is 1000 wide on each side and the island ends at 2000, so the camera stops at 1000,
    // short of the cell. Half the way is done after a quarter of a second.
    EXPECT_NEAR(Eye().x, 500, 1);
    RunSeconds(0.3);
    EXPECT_NEAR(Eye().x, 1000, 0.01);

    Screen::SetSize(1600, 720);
    // The half width becomes 562.5 * 1600 / 720 = 1250, so a camera left at 1000 would see as far
    // as 2250. No frame runs in between, so the view must be right at once.
    EXPECT_NEAR(View().VisibleArea().Max().x, 2000, 0.01);
}

TEST_F(IslandInputTest, DraggingThePreviewMovesItInsteadOfTheCamera) {
    Build().BeginBuild(Named("house"));
    RunSeconds(1);
    // The eye is read after a second has passed, so that movement from starting the build cannot
    // be mistaken for a pan. Both ends of the drag are shifted by the same grip, which therefore
    // must not alter the target cell.
    const Vector2 eye = Eye(), grip{0, 30};
    DragMouse(OnScreen({21, 21}) + grip, OnScreen({25, 19}) + grip);
    EXPECT_EQ(Build().currentTile()->index(), GridIndex(25, 19));
    EXPECT_EQ(Eye(), eye);
}

TEST_F(IslandInputTest, ATapGoesToTheModeThatIsOnOrElseToTheNearestBuilding) {
    const TestBuilding& behind = Place("hut", {20, 20});
    const TestBuilding& inFront = Place("hut", {21, 21});
    const auto tap = [this](GridIndex cell) { return island->input()->HandleTapAt(OnScreen(cell)); };
    tap({20, 20});
    // The point belongs to the rear hut's cell, but the front hut receives the tap. Once tiles are
    // hidden, the same point reaches the rear one.
    EXPECT_EQ(inFront.taps, 1);
    Build().SetTilesHidden(true);
    tap({20, 20});
    EXPECT_EQ(behind.taps, 1);

    Build().BeginRoad(Named("Road"));
    tap({18, 22});
    Build().FinishRoad();
    EXPECT_EQ(NameAt({18, 22}), "Road");

    Build().BeginBuild(Named("barn"));
    // While a preview is up, a tap on a building is not handled.
    EXPECT_FALSE(tap({20, 20}));
}

TEST_F(IslandInputTest, APressThatFollowsAReleaseInTheSameFrameStillBelongsToTheIsland) {
    auto& presses = SceneObject::Create("Presses").AddComponent<MTR::InputManager>();
    for (bool down : {true, false, true})
        presses.OnPress(down);
    RunFrames();
    EXPECT_TRUE(presses.IsGameInput());
    presses.OnPress(false);
    // The release alone does not end the game input. It lasts until the next frame has run.
    EXPECT_TRUE(presses.IsGameInput());
    RunFrames();
    EXPECT_FALSE(presses.IsGameInput());
}

} // namespace Testing
