/*
 * Lets the window's painting fail in chosen frames and checks when the game gives up and what it
 * has saved by then. Each case builds a cottage and adds cash, swaps in a FailingCanvas and steps
 * the host until it quits or five seconds have passed. Where the game ends, it is killed and
 * started again, and the cottage and the cash must come back from the save.
 */
#include "app/Game.h"
#include "city/CityTest.h"
#include "engine/render/SoftwareCanvas.h"
#include "life/settings/MTRSettings.h"
#include "ui/language/Language.h"

#include <functional>
#include <stdexcept>

namespace Testing {
namespace {

/// The window's canvas, whose painting fails in the frames that `fails` picks, counted from 0.
class FailingCanvas : public SoftwareCanvas {
public:
    explicit FailingCanvas(std::function<bool(int frame)> fails) : fails(std::move(fails)) {}

    void Paint(const DrawList& list) override {
        // The count goes up before the throw, so failed frames count as well and the pattern moves
        // on.
        if (fails(frame++))
            throw std::runtime_error("no picture");
        SoftwareCanvas::Paint(list);
    }

private:
    std::function<bool(int)> fails;
    int frame = 0;
};

class FailedPictureTest : public CityTest {};

TEST_F(FailedPictureTest, APictureThatCannotBePaintedForTwoSecondsEndsTheGameWithTheCitySaved) {
    // With alternate frames, 0, 2 and 4 fail while 1, 3 and 5 are painted, and the game still
    // ends: a single good picture does not clear the trouble. The cells differ because the same
    // city goes on from case to case.
    const struct {
        const char* name;
        std::function<bool(int)> fails;
        bool ends;
        GridIndex cell;
    } cases[] = {
        {"every frame", [](int) { return true; }, true, {35, 65}},
        {"alternate frames", [](int frame) { return frame % 2 == 0; }, true, {37, 65}},
        {"for a second, an accident", [](int frame) { return frame < 60; }, false, {39, 65}},
    };
    StartCity();
    for (const auto& run : cases) {
        SCOPED_TRACE(run.name);
        // What the city has gained since it was last saved.
        Build("cottage", run.cell);
        City().GiveCurrencies(Cash(1234));
        const Decimal cash = Has("Cash");

        FailingCanvas canvas(run.fails);
        game->Host().PaintOn(canvas, MTR::PictureFailedLine);
        const double start = clock->RealSeconds();
        // The limit of five seconds keeps a game that never quits from hanging the test.
        while (!game->Host().HasQuit() && clock->RealSeconds() - start < 5)
            game->Host().Step();
        const double seconds = clock->RealSeconds() - start;
        // However many frames fail, the failure is logged once.
        EXPECT_EQ(TakeLogged("no picture"), 1);
        if (!run.ends) {
            EXPECT_FALSE(game->Host().HasQuit());
            EXPECT_EQ(TakeLogged("could not draw its picture"), 0);
            continue;
        }
        EXPECT_TRUE(game->Host().HasQuit());
        EXPECT_GE(seconds, 2);
        EXPECT_LE(seconds, 2.05);
        EXPECT_EQ(TakeLogged("The game could not draw its picture for several seconds and must close. Your city is "
                             "saved. Please restart the game."),
                  1);

        // Without a quit of its own: only what the game saved as it ended.
        Kill();
        StartOnIsland();
        MTRSettings::Instance().SetLanguage(Language::English);
        ClosePopups();
        ASSERT_NE(At(run.cell), nullptr);
        EXPECT_EQ(Has("Cash"), cash);
    }
}

} // namespace
} // namespace Testing
