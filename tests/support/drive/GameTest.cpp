/*
 * Holds the game's `Driver` for a test and replaces it to play a restart. The driver is made at
 * once, but the game itself only starts with its first move.
 */
#include "support/drive/GameTest.h"

#include "app/Game.h"
#include "engine/base/Process.h"
#include "engine/scene/Scenes.h"
#include "support/drive/Script.h"

#include <sstream>

using namespace Vantor;

namespace Testing {
namespace {

// For whatever slides or fades in when the island appears.
constexpr double SettleSeconds = 1;

} // namespace

GameTest::GameTest() : GameTest(MTR::StartGame) {}

GameTest::GameTest(std::function<void()> start) : startGame(std::move(start)) {
    game.emplace(clock, startGame);
}

void GameTest::StartOnIsland() {
    game->WaitUntilTappable("PlayButton");
    game->Tap("PlayButton");
    game->WaitUntil([] { return Scenes::ActiveName() == "Island"; }, "the island");
    game->Wait(SettleSeconds);
}

void GameTest::Restart(double secondsAway) {
    game->Quit();
    Kill(secondsAway);
}

void GameTest::Kill(double secondsAway) {
    // The old host goes before the process state is reset under it. The clock jumps while no game
    // exists, so the next one starts with the time already gone by.
    game.reset();
    Process::Reset();
    clock->Skip(secondsAway);
    StartProcess();
    game.emplace(clock, startGame);
}

std::string GameTest::Play(const std::string& script) {
    std::istringstream input(script);
    std::ostringstream output;
    RunScript(*game, input, output);
    return output.str();
}

} // namespace Testing
