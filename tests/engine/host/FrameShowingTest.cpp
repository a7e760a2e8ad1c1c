/*
 * Drives `FrameShowing`, which runs a paint function and turns what it throws into an outcome: the
 * frame was shown, was left out, or has failed for good. The first test paints on a real canvas
 * and checks that a good frame after failed ones is complete. The second replays stretches of
 * good, failing and paused frames on the fixture's clock, since the limit is a length of time and
 * not a number of frames. `TakeLogged` counts the matching log lines and takes them away, so each
 * count starts afresh.
 */
#include "engine/host/FrameShowing.h"
#include "engine/base/StartupError.h"
#include "engine/render/DrawList.h"
#include "engine/render/SoftwareCanvas.h"
#include "engine/render/Texture.h"
#include "support/EngineTest.h"

#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>
#include <vector>

namespace Vantor {
namespace {

class FrameShowingTest : public Testing::EngineTest {};

TEST_F(FrameShowingTest, AFrameThatFailsIsLeftOutAndTheNextShowsTheWholePicture) {
    // A texture whose pixels cannot be made twice in a row, then once more after a good frame.
    int failures = 0;
    bool failing = true;
    // The function runs when a paint needs the pixels. If it throws, nothing is kept and the next
    // paint calls it again, which is why two frames make two failures.
    const auto texture = Texture::Deferred(4, 4, [&] {
        if (failing) {
            ++failures;
            throw std::runtime_error("no pixels for the square");
        }
        return Image(4, 4, 0xff00ff00);
    });
    DrawList list;
    list.Reset(32, 24);
    list.background = {1, 0, 0, 1};
    list.Add(texture, {0, 0, 4, 4}, {8, 8, 4, 4});

    FrameShowing showing;
    SoftwareCanvas canvas;
    using enum FrameShowing::Outcome;
    const auto show = [&] { return showing.Show([&] { canvas.Paint(list); }); };
    EXPECT_EQ(show(), LeftOut);
    EXPECT_EQ(show(), LeftOut);
    EXPECT_EQ(failures, 2);
    // Logged where the run of failures starts, not for each frame.
    EXPECT_EQ(TakeLogged("no pixels for the square"), 1);

    failing = false;
    EXPECT_EQ(show(), Shown);
    // A canvas with no history has to paint everything. Equal pixels mean that the failed frames
    // did not leave the other canvas believing that some part was already shown.
    SoftwareCanvas whole;
    whole.Paint(list);
    EXPECT_EQ(canvas.Picture().pixels, whole.Picture().pixels);

    EXPECT_EQ(showing.Show([] { throw std::runtime_error("a later failure"); }), LeftOut);
    // Still the same run: the good frame came at once.
    EXPECT_EQ(TakeLogged("a later failure"), 0);
    // A `StartupError` is not counted as a failed frame but goes through `Show` to the caller.
    EXPECT_THROW(showing.Show([] { throw StartupError("the install is damaged"); }), StartupError);
}

/// Frames at one rate over a stretch of seconds: all failing, all shown, failing every other one, one failing in 90,
/// or none while the host is paused.
struct Stretch {
    // `Alternates` fails on even frames, so the first one fails. `Sparse` fails on frames 0, 90,
    // 180 and so on, which is every 1.5 s at 60 frames a second.
    enum Kind { Fails, Shows, Alternates, Sparse, Paused };
    Kind kind;
    double seconds;
    double frameSeconds = 1.0 / 60;
};

TEST_F(FrameShowingTest, ARunOfFailuresIsLoggedOnceAndEndsTheGameOnceItHasLastedTwoSeconds) {
    using enum Stretch::Kind;
    // Time runs from the first failing frame: at 4 frames a second that is 0.25 s, so the end
    // comes at 2.25 s. Shown frames reset it once they add up to a second. After 0.9 s they have
    // not, and the gap counts: 1.5 + 0.9 is already past two seconds, so the next failure ends the
    // game at about 2.42 s. The log is slower to start again: failures 1.5 s apart for a minute
    // give one line, and a failure after 61 s of shown frames gives the second.
    const struct {
        const char* name;
        std::vector<Stretch> stretches;
        // When the game is to end, from the start, within a frame; never when both are 0.
        double endsFrom, endsBy;
        int logged;
    } cases[] = {
        {"failing at 60 frames a second", {{Fails, 3}}, 2, 2.04, 1},
        {"failing at 10 frames a second", {{Fails, 3, 0.1}}, 2.09, 2.15, 1},
        {"failing at 4 frames a second", {{Fails, 3, 0.25}}, 2.24, 2.3, 1},
        {"failing on alternate frames", {{Alternates, 3}}, 2, 2.06, 1},
        {"failing on alternate frames at 10 a second", {{Alternates, 3, 0.1}}, 2.09, 2.25, 1},
        {"one failure", {{Shows, 1}, {Fails, 1.0 / 60}, {Shows, 5}}, 0, 0, 1},
        {"failing for 1.5 s twice, a second of frames shown between",
         {{Fails, 1.5}, {Shows, 1}, {Fails, 1.5}, {Shows, 2}},
         0,
         0,
         1},
        {"a frame failing every 1.5 s for a minute, and another after a minute shown",
         {{Sparse, 60}, {Shows, 61}, {Fails, 1.0 / 60}},
         0,
         0,
         2},
        {"failing for 1.5 s twice, less than a second shown between",
         {{Fails, 1.5}, {Shows, 0.9}, {Fails, 1}},
         2.4,
         2.45,
         1},
        {"a minute paused in a run", {{Fails, 1.5}, {Paused, 60}, {Fails, 1}}, 62, 62.05, 1},
        // Time paused counts neither as failing nor as frames shown.
        {"a minute paused, then half a second shown",
         {{Fails, 1.5}, {Paused, 60}, {Shows, 0.5}, {Fails, 0.4}},
         62,
         62.06,
         1},
        {"a minute paused, then a second shown", {{Fails, 1.5}, {Paused, 60}, {Shows, 1.05}, {Fails, 1.5}}, 0, 0, 1},
    };
    for (const auto& run : cases) {
        SCOPED_TRACE(run.name);
        // The clock runs on from case to case, so the end is measured from here.
        const auto start = clock->RealSeconds();
        FrameShowing showing;
        std::optional<double> ended;
        for (const Stretch& stretch : run.stretches) {
            // Rounded, because a quotient just below a whole number would lose a frame if it were
            // cut off.
            const auto frames = int(std::lround(stretch.seconds / stretch.frameSeconds));
            // Once `ended` is set, the stretches that remain run no frames either.
            for (int frame = 0; frame < frames && !ended; ++frame) {
                // Advancing first puts the first frame at one frame's length, not at zero.
                clock->Advance(stretch.frameSeconds);
                if (stretch.kind == Paused) {
                    // The pause has to be reported. Without the call, the minute would look like
                    // one long gap between two frames.
                    showing.Paused();
                    continue;
                }
                const bool fails = stretch.kind == Fails || (stretch.kind == Alternates && frame % 2 == 0) ||
                                   (stretch.kind == Sparse && frame % 90 == 0);
                const auto outcome = showing.Show([&] {
                    if (fails)
                        throw std::runtime_error("no picture");
                });
                EXPECT_EQ(outcome == FrameShowing::Outcome::Shown, !fails);
                if (outcome == FrameShowing::Outcome::FailedForGood)
                    ended = clock->RealSeconds() - start;
            }
        }
        if (run.endsBy == 0) {
            // The message is evaluated only when the check fails, and then `ended` holds a value.
            EXPECT_FALSE(ended) << *ended;
        } else {
            // A game that never ended gives -1, which fails this check without reading an empty
            // optional.
            EXPECT_GE(ended.value_or(-1), run.endsFrom);
            EXPECT_LE(ended.value_or(-1), run.endsBy);
        }
        EXPECT_EQ(TakeLogged("no picture"), run.logged);
    }
}

} // namespace
} // namespace Vantor
