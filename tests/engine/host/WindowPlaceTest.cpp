/*
 * Checks how a window's place is chosen and how it is kept as text. `ChooseWindowPlace` works from
 * its arguments alone (the displays with the main one first, the remembered place if there is one,
 * and the frame's thickness), so tables of rectangles are enough and no window is opened. The
 * `inside` rectangles leave out the frame, yet the frame has to fit on the display too.
 */
#include "engine/host/WindowPlace.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace Vantor {

// GoogleTest finds this by the namespace of its argument, so it must stand in `Vantor` and not in
// the unnamed namespace below.
void PrintTo(const DesktopArea& area, std::ostream* out) {
    *out << area.width << "x" << area.height << " at " << area.x << "," << area.y;
}
namespace {

// Adds 2 to a window's width and 27 to its height.
const WindowFrame Frame{.top = 22, .left = 1, .bottom = 5, .right = 1};

TEST(WindowPlaceTest, ANewWindowIsTheLargest16By9ThatFitsTheMainDisplayFrameAndAll) {
    // With the frame on 1280x720, 720 - 27 leaves 693 rows, and 693 * 16 / 9 gives 1232 columns.
    // Of the 46 columns left over, 23 go to each side, and the frame's own 1 makes x 24.
    const struct {
        DesktopArea usable;
        WindowFrame frame;
        DesktopArea inside;
    } cases[] = {
        {{0, 0, 1024, 768}, {}, {0, 96, 1024, 576}},
        {{0, 0, 1024, 768}, Frame, {1, 105, 1022, 574}},
        {{0, 0, 1280, 720}, {}, {0, 0, 1280, 720}},
        {{0, 0, 1280, 720}, Frame, {24, 22, 1232, 693}},
        {{0, 0, 1920, 1080}, {}, {0, 0, 1920, 1080}},
        // A panel along the top, a portrait screen, a very wide one.
        {{0, 32, 1920, 1048}, Frame, {52, 54, 1815, 1020}},
        {{0, 0, 768, 1024}, {}, {0, 296, 768, 432}},
        {{0, 0, 3440, 1440}, {}, {440, 0, 2560, 1440}},
    };
    for (const auto& [usable, frame, inside] : cases) {
        // The second display must have no influence, even where it is larger than the main one.
        const std::vector<DesktopArea> displays{usable, {usable.x + usable.width, 0, 2560, 1440}};
        const WindowPlace place = ChooseWindowPlace(displays, std::nullopt, frame);
        EXPECT_EQ(place.inside, inside) << usable.width << "x" << usable.height;
        EXPECT_FALSE(place.fullScreen);
    }
}

TEST(WindowPlaceTest, ARememberedPlaceIsKeptOnlyWhileItLiesOnADisplay) {
    const std::vector<DesktopArea> both{{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}};
    const std::vector<DesktopArea> mainOnly{both.front()};
    // A place that does not fit whole, frame included, is centred on the display that holds most
    // of it, or on the main one if none does. The window from 1800 to 2800 has 880 of its 1000
    // columns on the second display, so x becomes 1920 + 139 + 1 = 2060. At 0,0 the inside fits,
    // but the title bar would lie above the screen.
    const struct {
        const char* what;
        std::vector<DesktopArea> displays;
        DesktopArea remembered;
        DesktopArea inside;
    } cases[] = {
        {"on the main display", both, {100, 100, 800, 450}, {100, 100, 800, 450}},
        {"on the second display", both, {2000, 300, 1000, 600}, {2000, 300, 1000, 600}},
        {"on the second display, now gone", mainOnly, {2000, 300, 1000, 600}, {460, 248, 1000, 600}},
        {"half off the main display", both, {1500, 100, 800, 450}, {560, 323, 800, 450}},
        {"mostly on the second display", both, {1800, 300, 1000, 600}, {2060, 220, 1000, 600}},
        {"larger than the display now is", mainOnly, {0, 0, 2560, 1440}, {24, 22, 1872, 1053}},
        {"under the frame's title bar", both, {0, 0, 800, 450}, {560, 323, 800, 450}},
    };
    for (const auto& [what, displays, remembered, inside] : cases)
        for (const bool fullScreen : {false, true}) {
            const WindowPlace place = ChooseWindowPlace(displays, WindowPlace{remembered, fullScreen}, Frame);
            EXPECT_EQ(place.inside, inside) << what;
            EXPECT_EQ(place.fullScreen, fullScreen) << what;
        }
}

TEST(WindowPlaceTest, ItsTextReadsBackAndAnythingElseIsNoPlace) {
    // A negative x is valid: a display can lie to the left of the main one.
    const WindowPlace place{{-1200, 40, 1022, 574}, true};
    EXPECT_EQ(WindowPlace::FromText(place.ToText()), place);
    // Five numbers are required, with positive sizes and a flag of 0 or 1. The last three texts
    // are refused for values at the edge of `int`: 2147483000 + 800 would overflow.
    for (const char* text : {"", "1 2 3", "1 2 3 4 0 5", "1 2 0 4 0", "1 2 3 -4 0", "1 2 3 4 2", "a b c d 0",
                             "2147483000 0 800 450 0", "0 -2147483648 800 450 0", "0 0 2147483647 2147483647 0"})
        EXPECT_EQ(WindowPlace::FromText(text), std::nullopt) << text;
}

} // namespace
} // namespace Vantor
