/*
 * Checks painted ground by looking at pixels and by counting the chunks painted and the cells
 * queried. A test aims the camera, runs frames and takes a screenshot, while the ground asks the
 * fixture which cells are bought. The fixture's flag drives both the answer for a cell and the
 * number that tells the ground whether the answers changed. One test skips the scene and compares
 * painted patches directly.
 */
#include "world/decoration/Ground.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Screenshot.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

using namespace KestrelEngine;

namespace {

class GroundTest : public Testing::EngineTest {
protected:
    // The members below are constructed before this body runs, so the camera can be used here.
    // Magenta serves as the marker for pixels that no ground covers.
    GroundTest() {
        Screen::SetSize(512, 384);
        camera.backgroundColor = Color::Hex(0xff00ff);
    }

    void LookAt(float u, float v, float halfHeight) {
        camera.Object().SetPosition(GroundPatch::PositionOf(u, v));
        camera.orthographicSize = halfHeight;
    }

    Image NextPicture() {
        RunFrames();
        return TakeScreenshot();
    }

    // Runs frames until one of them paints no further chunk. Starting at -1 guarantees at least
    // one frame, so a change made just before the call is taken in.
    Image SettledPicture() {
        for (int painted = -1; painted != ground.PaintedChunks(); NextPicture())
            painted = ground.PaintedChunks();
        return TakeScreenshot();
    }

    // Red and blue are equal in magenta, so the packed value is the same in either channel order.
    // A single such pixel counts as a gap.
    static bool ShowsBackground(const Image& picture) { return std::ranges::count(picture.pixels, 0xffff00ff) > 0; }

    // Both values are declared before the ground because its callbacks read them through the
    // fixture.
    bool bought = false;
    int cellsAsked = 0;
    Camera& camera = SceneObject::Create("Camera").AddComponent<Camera>();
    Ground& ground = SceneObject::Create("Ground").AddComponent<Ground>(
        100, 100,
        [this](int u, int v) {
            ++cellsAsked;
            // Integer division makes this the block of cells 30 to 39 by 60 to 69, whose middle is
            // where the tests look.
            return bought && u / 10 == 3 && v / 10 == 6;
        },
        [this] { return std::uint64_t(bought); });
};

TEST_F(GroundTest, PatchesJoinWithoutSeams) {
    const GroundPainter painter;
    BoughtLand land(100, 100);
    land.Update([](int u, int) { return u >= 40; });
    for (int level = 0; level < GroundPatch::Levels; ++level) {
        // Each level halves the coordinates, so the same piece of land is compared at every level.
        const int x = -2600 >> level, y = 3500 >> level; // woods, border and beach by the harbour
        const Image whole = painter.Paint({level, {x, y, 300, 300}}, land);
        // The part starts at an uneven offset inside the whole and must match it pixel for pixel,
        // so paint may depend on a pixel's place but not on where its patch begins.
        const Image part = painter.Paint({level, {x + 101, y + 77, 150, 150}}, land);
        EXPECT_TRUE(part.pixels == whole.Cropped({101, 77, 150, 150}).pixels) << "level " << level;
    }
}

TEST_F(GroundTest, AMovingViewIsAlwaysCoveredWithBoundedWorkAndMemory) {
    LookAt(10, 10, 170);
    EXPECT_EQ(ground.PaintedChunks(), 0);
    EXPECT_FALSE(ShowsBackground(NextPicture()));
    for (int step = 1; step <= 60; ++step) {
        const int before = ground.PaintedChunks();
        // The half height grows to about 672 and falls back to 170 at steps 30 and 60, which adds
        // sudden zooms to the steady movement.
        LookAt(10 + 1.5f * float(step), 10 + float(step), 170 + 17.3f * float(step % 30));
        ASSERT_FALSE(ShowsBackground(NextPicture())) << "step " << step;
        // The coarse stand-ins come on top of the budget.
        ASSERT_LE(ground.PaintedChunks() - before, Ground::ChunksPerFrame + 4);
    }
    // Shows that the walk needed many more chunks than may stay cached, so the next limit proves
    // that old ones are dropped.
    EXPECT_GT(ground.PaintedChunks(), 250);
    EXPECT_LT(ground.CachedChunks(), 100 + Ground::SpareChunks);
}

TEST_F(GroundTest, BoughtLandLooksMownAtEveryZoomAndNothingElseIsRepainted) {
    const auto green = [](const Image& picture) { return ToColor(picture.At(256, 192)).g; };
    // Both zooms are painted before the purchase, so stale chunks exist at each level when the
    // land changes.
    LookAt(35, 65, 200);
    const float wildNear = green(SettledPicture());
    LookAt(35, 65, 1200);
    const Image wildFar = SettledPicture();

    const int before = ground.PaintedChunks();
    bought = true;
    const Image mownFar = SettledPicture();
    EXPECT_GT(green(mownFar), green(wildFar) + 0.05f);
    // The corner pixel shows land outside the bought block and must not change at all.
    EXPECT_EQ(mownFar.At(5, 5), wildFar.At(5, 5));
    EXPECT_LE(ground.PaintedChunks() - before, 6);

    LookAt(35, 65, 200);
    // Only one frame runs here, so the near chunks painted as wild land may not be shown again
    // even briefly.
    EXPECT_GT(green(NextPicture()), wildNear + 0.05f);
}

TEST_F(GroundTest, TheBoughtLandIsAskedAgainOnlyOnceItChanged) {
    LookAt(35, 65, 200);
    NextPicture();
    EXPECT_EQ(cellsAsked, 100 * 100);
    NextPicture();
    EXPECT_EQ(cellsAsked, 100 * 100);
    bought = true;
    NextPicture();
    NextPicture();
    // Two frames follow the purchase, but the 10,000 cells are queried only once more.
    EXPECT_EQ(cellsAsked, 2 * 100 * 100);
}

} // namespace
