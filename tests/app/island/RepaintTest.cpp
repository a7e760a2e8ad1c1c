#include "city/state/MTRGameState.h"
#include "engine/render/Rendering.h"
#include "engine/render/SoftwareCanvas.h"
#include "life/balloons/MTRFeedbackManager.h"
#include "life/balloons/MTRSpeechBalloon.h"
#include "support/drive/GameTest.h"
#include "support/drive/Town.h"

namespace Testing {

using namespace MTR;

/// The picture of the busy town on a canvas that paints each frame over the last one, only where it changed.
class RepaintTest : public GameTest {
protected:
    RepaintTest() {
        StartOnIsland();
        town.emplace(*game);
        town->LayOutBusyTown();
        town->DismissPopups();
    }

    /// Plays frames and paints each on the kept canvas and, whole, on a new one: the two must agree on every pixel.
    void PlayAndCompare(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            game->Host().Step();
            const Vantor::DrawList& list = Vantor::Rendering::Current().Compose();
            kept.Paint(list);
            Vantor::SoftwareCanvas whole;
            whole.Paint(list);
            const Vantor::Image &over = kept.Picture(), &fresh = whole.Picture();
            const auto differs = std::ranges::mismatch(over.pixels, fresh.pixels).in1 != over.pixels.end();
            ASSERT_FALSE(differs) << "frame " << frame;
            partlyRepainted += kept.Repainted().size() != 1 ||
                               kept.Repainted().front() != Vantor::PixelRect{0, 0, fresh.width, fresh.height};
        }
    }

    std::optional<Town> town;
    Vantor::SoftwareCanvas kept;
    int partlyRepainted = 0;
};

TEST_F(RepaintTest, EachFramePaintedOverTheLastIsTheFramePaintedWhole) {
    constexpr int Frames = 20;
    SCOPED_TRACE("traffic");
    PlayAndCompare(Frames);

    {
        SCOPED_TRACE("a balloon");
        MTRGameState::Instance()->SetTotalMinutesPlayed(70);
        for (MTRSpeechBalloon* balloon : MTRFeedbackManager::Instance()->AllMissions()) {
            balloon->updateTimeLastShown();
            balloon->coolDownAfterShow = 0;
        }
        game->WaitUntil([] { return !MTRFeedbackManager::Instance()->RunningMissions().empty(); }, "a balloon");
        PlayAndCompare(Frames);
    }
    {
        SCOPED_TRACE("a placement");
        town->Place("bakery", {44, 62});
        PlayAndCompare(Frames);
    }
    {
        SCOPED_TRACE("a pan");
        game->Drag({600, 300}, {540, 340});
        PlayAndCompare(Frames);
    }
    for (const float notches : {-2.f, 3.f}) {
        SCOPED_TRACE(notches);
        game->Wheel(notches);
        PlayAndCompare(Frames);
    }
    {
        SCOPED_TRACE("a popup");
        town->DismissPopups();
        game->Tap("ShopButton");
        PlayAndCompare(Frames);
    }
    // Most frames change only in parts, which is what is tested.
    EXPECT_GT(partlyRepainted, Frames * 4);
}

} // namespace Testing
