/*
 * Plays a long run of random moves from one seed and fails on a logged error, on a move that the
 * driver refuses, or when the HUD cannot be reached again. Moves are drawn by weight and noted
 * before they are made, so that a failure message ends with the move that caused it. Between
 * bursts the game is led back to the HUD, which keeps one odd state from swallowing the rest of
 * the run.
 */
#include "engine/base/Log.h"
#include "engine/render/Screen.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scenes.h"
#include "support/drive/GameTest.h"
#include "ui/hud/HUDConfirmState.h"
#include "ui/hud/HUDState.h"
#include "ui/popups/PopupManager.h"

#include <cstdlib>
#include <deque>
#include <random>
#include <set>

namespace MTR {
namespace {

constexpr int Burst = 50;
// More than a burst, so that the list still reaches back to the last time the HUD was found, with
// room for ten extra notes such as refusals and restarts.
constexpr std::size_t RememberedMoves = 60;
constexpr double Day = 86'400;

// An unset or empty variable gives the fallback. Text that does not begin with a number reads as
// 0, which for the count of moves means no random play.
std::int64_t FromEnvironment(const char* name, std::int64_t otherwise) {
    const char* text = std::getenv(name);
    return text && *text ? std::strtoll(text, nullptr, 10) : otherwise;
}

/// Random play through the driver's own hit-testing: taps on whatever can be tapped, cells, drags, keys, pauses, quits
/// and kills. After each burst the HUD has to be reachable again. `HARBORVIEW_MONKEY_MOVES` and
/// `HARBORVIEW_MONKEY_SEED` choose how long and which game.
class MonkeyTest : public Testing::GameTest {
protected:
    // Both ends of the distribution are included, hence the minus one: Pick(4) gives 0 to 3.
    // `below` has to be at least 1.
    int Pick(int below) { return std::uniform_int_distribution<int>(0, below - 1)(chance); }
    double Between(double low, double high) { return std::uniform_real_distribution<double>(low, high)(chance); }

    /// Made like a script line, so that a failure can be replayed by hand.
    void Note(std::string move) {
        moves.push_back(std::move(move));
        if (moves.size() > RememberedMoves)
            moves.pop_front();
    }

    std::string LastMoves() const {
        std::string text = "seed " + std::to_string(seed) + ", last moves:\n";
        for (const std::string& move : moves)
            text += "  " + move + '\n';
        return text;
    }

    // The popup manager may be missing, so it is tested before its state is read.
    static bool OnHud() {
        const PopupManager* popups = PopupManager::InstanceIfAvailable();
        return Scenes::ActiveName() == "Island" && popups && !popups->PopupIsOpen() &&
               popups->fsm->IsCurrentState<HUDState>();
    }

    static bool InConfirmBar() {
        const PopupManager* popups = PopupManager::InstanceIfAvailable();
        return popups && popups->fsm->IsCurrentState<HUDConfirmState>();
    }

    void TapSomething() {
        std::vector<std::string> screen, world;
        for (std::string& path : game->Tappable())
            (path.starts_with("/GUI/") ? screen : world).push_back(std::move(path));
        // With both kinds on offer, the interface is chosen three times in four; otherwise
        // whichever list has something. If both are empty, the move becomes a short wait.
        std::vector<std::string>& from = (world.empty() || (!screen.empty() && Pick(4) != 0)) ? screen : world;
        if (from.empty())
            return Wait(0.5);
        const std::string path = from[Pick(int(from.size()))];
        Note("tap " + path);
        tapped.insert(path);
        game->Tap(path);
    }

    void Wait(double seconds) {
        Note("wait " + std::to_string(seconds));
        game->Wait(seconds);
    }

    int Cell() { return Pick(100); }

    // One roll picks the move, and the gap between two limits is its share in a hundred: 50 for
    // taps, 10 for cell taps, 8 for cell drags. A branch whose condition fails passes its roll on:
    // 50 to 67 outside the island becomes a free drag, and 80 to 85 without a text field becomes a
    // wait.
    void Move() {
        const int roll = Pick(100);
        if (roll < 50)
            return TapSomething();
        if (roll < 68 && Scenes::ActiveName() == "Island") {
            // A drag ends at most four cells away on each axis, kept on the grid: from 98, a step
            // of +4 gives 102, which becomes 99.
            const int u = Cell(), v = Cell(), toU = std::clamp(u + Pick(9) - 4, 0, 99),
                      toV = std::clamp(v + Pick(9) - 4, 0, 99);
            const bool tap = roll < 60;
            Note(tap ? "tap-cell " + std::to_string(u) + ' ' + std::to_string(v)
                     : "drag-cell " + std::to_string(u) + ' ' + std::to_string(v) + ' ' + std::to_string(toU) + ' ' +
                           std::to_string(toV));
            // Only the refusal for an unreachable cell is swallowed, and it is noted. Other driver
            // errors go on to the test body, which fails with the last moves.
            try {
                tap ? game->TapCell(u, v) : game->DragCell(u, v, toU, toV);
            } catch (const Testing::DriveError& refused) {
                // A cell under the interface cannot be reached by a player either.
                if (!std::string_view(refused.what()).starts_with("Cannot reach"))
                    throw;
                Note(std::string("(") + refused.what() + ")");
            }
            return;
        }
        if (roll < 72) {
            const int fromX = Pick(1280), fromY = Pick(720), toX = Pick(1280), toY = Pick(720);
            Note("drag " + std::to_string(fromX) + ' ' + std::to_string(fromY) + ' ' + std::to_string(toX) + ' ' +
                 std::to_string(toY));
            // Scripts count from the top, the driver from the bottom.
            const float height = Vantor::Screen::Size().y;
            // The note keeps the script's numbers and only the call is turned over: on a screen
            // 720 high, y 100 becomes 620.
            return game->Drag({float(fromX), height - float(fromY)}, {float(toX), height - float(toY)});
        }
        if (roll < 75) {
            const float notches = float(Pick(7) - 3);
            Note("wheel " + std::to_string(notches));
            return game->Wheel(notches);
        }
        // A quit is not handled here: the test's loop, or BackToHud after a burst, starts the game
        // again.
        if (roll < 80) {
            // On the HUD this quits, as it does on a phone's back button.
            Note("key Escape");
            return game->Press(Vantor::Key::Escape);
        }
        if (roll < 86 && Vantor::Input::IsTextEntryActive()) {
            static const char* const texts[] = {"Ana", "市长", "", "<b>&amp;", "a very long name for a mayor", "🏝"};
            const std::string text = texts[Pick(std::size(texts))];
            Note("type " + text);
            return game->Type(text);
        }
        if (roll < 93)
            return Wait(Between(0, 4));
        if (roll < 97) {
            const double away = Between(0, Day);
            Note("pause, skip " + std::to_string(away) + ", resume");
            game->SetPaused(true);
            game->Wait(0.2);
            game->Skip(away);
            game->SetPaused(false);
            return;
        }
        // Now and then the clock has been put back while the game was away.
        const double away = Pick(3) == 0 ? -Between(0, 3 * Day) : Between(0, 2 * Day);
        const bool killed = Pick(2) == 0;
        Note(std::string(killed ? "kill" : "restart") + ", away " + std::to_string(away));
        killed ? Kill(away) : Restart(away);
        Listen();
    }

    /// Stops at the first error, where the moves before it are still known.
    void Listen() {
        // Renewed after each restart or kill in this class. A second listener would do no harm,
        // since only the first error is kept.
        Vantor::Log::MessageReceived().Add([this](Vantor::LogType type, const std::string& text) {
            if (type >= Vantor::LogType::Error && firstError.empty())
                firstError = text;
        });
    }

    /// As a player would: on through the start, up from the pause, back out of whatever is open.
    void BackToHud() {
        // One step for each attempt, then the state is looked at afresh, because Escape on the HUD
        // itself would quit. A quit and a pause come first, as the later steps need a running
        // game. Apart from a restart, these steps are not noted, so a replay by hand has to find
        // its own way back.
        for (int attempt = 0; attempt < 60 && !OnHud(); ++attempt) {
            if (game->Host().HasQuit()) {
                Note("(started again after a quit)");
                Restart();
                Listen();
            } else if (Vantor::Application::IsPaused()) {
                game->SetPaused(false);
            } else if (Scenes::ActiveName() != "Island") {
                if (game->CanTap("PlayButton"))
                    game->Tap("PlayButton");
                game->Wait(0.5);
            } else if (InConfirmBar() && game->CanTap("ConfirmBar/Bar/Buttons/CancelButton")) {
                game->Tap("ConfirmBar/Bar/Buttons/CancelButton");
            } else {
                game->Press(Vantor::Key::Escape);
                game->Wait(0.5);
            }
        }
        ASSERT_TRUE(OnHud()) << "No way back to the HUD, with " << Scenes::ActiveName() << " on top; " << LastMoves();
    }

    const std::int64_t seed = FromEnvironment("HARBORVIEW_MONKEY_SEED", 1);
    const std::int64_t total = FromEnvironment("HARBORVIEW_MONKEY_MOVES", 3000);
    // Has to stay below `seed`, since members are initialized in the order of their declaration.
    // The same seed repeats the same draws only with the same standard library, whose
    // distributions are free to differ.
    std::mt19937_64 chance{std::uint64_t(seed)};
    std::deque<std::string> moves;
    std::string firstError;
    std::set<std::string> tapped;
};

TEST_F(MonkeyTest, RandomPlayNeverCrashesOrLogsAnErrorAndAlwaysFindsTheHudAgain) {
    Listen();
    StartOnIsland();
    // The inner loop does the counting, so the last burst may be shorter: 120 moves make bursts of
    // 50, 50 and 20, each followed by a return to the HUD.
    for (std::int64_t done = 0; done < total;) {
        for (int move = 0; move < Burst && done < total; ++move, ++done) {
            if (game->Host().HasQuit()) {
                Note("(started again after a quit)");
                Restart();
                Listen();
            }
            try {
                Move();
            } catch (const Testing::DriveError& error) {
                FAIL() << error.what() << "; " << LastMoves();
            }
            if (!firstError.empty())
                FAIL() << "Logged after move " << done << ": " << firstError << "; " << LastMoves();
        }
        // A failed assertion inside BackToHud leaves only that function; this check ends the test
        // as well.
        ASSERT_NO_FATAL_FAILURE(BackToHud());
    }
    std::cout << "[ moves    ] " << total << " random moves with seed " << seed << ", on " << tapped.size()
              << " different things\n";
}

} // namespace
} // namespace MTR
