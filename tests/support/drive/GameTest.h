#pragma once

#include "support/EngineTest.h"
#include "support/drive/Driver.h"

namespace Testing {

/// The whole game, freshly installed in a temporary folder. It starts with the first move, so settings can be
/// overridden before. An error or exception in the log fails the test unless it is claimed with `TakeLogged`.
///
///     TEST_F(ShopTest, OpensFromTheHud) {
///         StartOnIsland();
///         game->Tap("ShopButton");
///         EXPECT_TRUE(game->CanTap("Shop/CloseButton"));
///     }
class GameTest : public EngineTest {
protected:
    GameTest();
    /// For a test that brings its own scenes.
    explicit GameTest(std::function<void()> startGame);

    /// Goes through the splash and presses `PlayButton` on the loading screen.
    void StartOnIsland();
    /// Quits normally and lets that much time pass. The next move starts the game again on the same files; what was
    /// overridden or subscribed to is gone.
    void Restart(double secondsAway = 0);
    /// The same without the quit, as if the process had been killed.
    void Kill(double secondsAway = 0);

    /// Runs commands of `harborview-drive` and returns what they print.
    std::string Play(const std::string& script);

    std::optional<Driver> game;

private:
    std::function<void()> startGame;
};

} // namespace Testing
