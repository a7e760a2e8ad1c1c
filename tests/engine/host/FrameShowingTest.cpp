#include "engine/host/FrameShowing.h"
#include "engine/base/StartupError.h"
#include "engine/render/DrawList.h"
#include "engine/render/SoftwareCanvas.h"
#include "engine/render/Texture.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace Vantor {
namespace {

class FrameShowingTest : public Testing::EngineTest {};

TEST_F(FrameShowingTest, AFrameThatFailsIsLeftOutAndTheNextShowsTheWholePicture) {
    // A texture whose pixels cannot be made twice in a row, then once more after a good frame.
    int failures = 0;
    bool failing = true;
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
    const auto show = [&] { return showing.Show([&] { canvas.Paint(list); }); };
    EXPECT_FALSE(show());
    EXPECT_FALSE(show());
    EXPECT_EQ(failures, 2);
    // Logged where the run of failures starts, not for each frame.
    EXPECT_EQ(TakeLogged("no pixels for the square"), 1);

    failing = false;
    EXPECT_TRUE(show());
    SoftwareCanvas whole;
    whole.Paint(list);
    EXPECT_EQ(canvas.Picture().pixels, whole.Picture().pixels);

    EXPECT_FALSE(showing.Show([] { throw std::runtime_error("a later failure"); }));
    EXPECT_EQ(TakeLogged("a later failure"), 1);
    EXPECT_THROW(showing.Show([] { throw StartupError("the install is damaged"); }), StartupError);
}

} // namespace
} // namespace Vantor
