#include "engine/base/Log.h"
#include "engine/scene/Scenes.h"
#include "support/drive/GameTest.h"

#include <malloc.h>

namespace MTR {
namespace {

using Vantor::Scenes;

constexpr int Returns = 50;
// Caches of glyphs, sounds and pictures fill up on the first visits.
constexpr int WarmUp = 5;
// Far less than one island's scene, so that a scene left behind shows.
constexpr std::size_t MostGrowth = 256 * 1024;
constexpr double LongerThanAnIdleReset = 20 * 60;

std::size_t HeapInUse() {
    malloc_trim(0);
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

/// Both ways back to the loading screen, in turn: a new game from the settings, and a return after a long pause.
class ReturnsTest : public Testing::GameTest {
protected:
    void ReturnToTheLoadingScreen(int number) {
        if (number % 2 == 0) {
            game->Tap("SettingsButton");
            game->Wait(0.5);
            game->Tap("NewGameButton");
            game->Wait(0.5);
            game->Tap("GreenButton");
        } else {
            game->SetPaused(true);
            game->Skip(LongerThanAnIdleReset);
            game->SetPaused(false);
        }
        game->WaitUntil([] { return Scenes::ActiveName() == "LoadingScreen"; }, "the loading screen");
        StartOnIsland();
        // The test's own record of the log would grow; errors are still counted.
        TakeLogged("");
    }
};

TEST_F(ReturnsTest, FiftyReturnsToTheLoadingScreenLeaveTheHeapAsItWas) {
    int errors = 0;
    Vantor::Log::MessageReceived().Add(
        [&](Vantor::LogType type, const std::string&) { errors += type >= Vantor::LogType::Error; });
    StartOnIsland();
    std::size_t warm = 0;
    for (int number = 1; number <= Returns; ++number) {
        ASSERT_NO_FATAL_FAILURE(ReturnToTheLoadingScreen(number));
        if (number == WarmUp)
            warm = HeapInUse();
    }
    EXPECT_EQ(errors, 0);
#if defined(__SANITIZE_ADDRESS__)
    // It keeps freed memory in quarantine; its leak check looks at the same run.
    GTEST_SKIP() << "The heap is not measured under AddressSanitizer";
#endif
    const std::size_t end = HeapInUse();
    EXPECT_LT(end, warm + MostGrowth) << "from " << warm << " to " << end << " bytes";
}

} // namespace
} // namespace MTR
