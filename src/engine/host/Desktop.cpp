#include "engine/host/Desktop.h"

#include "engine/base/Log.h"
#include "engine/base/Process.h"
#include "engine/base/Random.h"
#include "engine/host/FrameShowing.h"
#include "engine/host/GameRun.h"
#include "engine/host/Speakers.h"
#include "engine/host/Window.h"
#include "engine/net/WebRequest.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Application.h"
#include "engine/scene/Stage.h"

#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fmt/format.h>
#include <optional>
#include <thread>

namespace Vantor {
namespace {

constexpr int FastestFrameRate = 240;
constexpr int PausedWaitMilliseconds = 100;

// A signal handler can reach nothing but a global.
volatile std::sig_atomic_t quitSignalled = 0;

void CatchSignals() {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        std::signal(signal, [](int) { quitSignalled = 1; });
    std::signal(SIGPIPE, SIG_IGN);
}

/// Logs when the first picture is shown and, when HARBORVIEW_FRAME_STATS is set, the frames shown every few seconds:
/// what a look at the game's speed needs.
class FrameStats {
public:
    void Shown() {
        const auto now = std::chrono::steady_clock::now();
        if (++frames == 1)
            Log::Info(fmt::format("First picture after {:.3f} s", Seconds(launch, now)));
        if (!reports)
            return;
        const double seconds = Seconds(periodStart, now);
        if (seconds < ReportSeconds)
            return;
        Log::Info(fmt::format("{:.1f} frames a second", double(frames - periodFrames) / seconds));
        periodStart = now;
        periodFrames = frames;
    }

private:
    static constexpr double ReportSeconds = 5;

    static double Seconds(std::chrono::steady_clock::time_point from, std::chrono::steady_clock::time_point to) {
        return std::chrono::duration<double>(to - from).count();
    }

    std::chrono::steady_clock::time_point launch = std::chrono::steady_clock::now();
    std::chrono::steady_clock::time_point periodStart = launch;
    bool reports = std::getenv("HARBORVIEW_FRAME_STATS") != nullptr;
    long frames = 0;
    long periodFrames = 0;
};

class FramePacer {
public:
    void WaitForNextFrame() {
        const int target = Application::TargetFrameRate();
        const auto period =
            std::chrono::nanoseconds(std::chrono::seconds(1)) / (target > 0 ? target : FastestFrameRate);
        // One slow frame is made up for; a stall is not.
        due = std::max(due + period, std::chrono::steady_clock::now() - period);
        std::this_thread::sleep_until(due);
    }

private:
    std::chrono::steady_clock::time_point due = std::chrono::steady_clock::now();
};

/// Until the game quits, or its picture cannot be painted for good: whether it painted.
bool RunFrames(Window& window, FrameStats& stats) {
    Speakers speakers;
    FramePacer pacer;
    FrameShowing showing;
    while (!quitSignalled && !Application::IsQuitRequested()) {
        window.HandleEvents(Application::IsPaused() ? PausedWaitMilliseconds : 0);
        Application::SetPaused(window.IsMinimised());
        speakers.SetPaused(Application::IsPaused());
        WebRequest::Poll();
        if (Application::IsPaused()) {
            showing.Paused();
            continue;
        }
        Stage::Current().RunFrame();
        switch (showing.Show([&] { window.Show(Rendering::Current().Compose()); })) {
        case FrameShowing::Outcome::Shown:
            stats.Shown();
            break;
        case FrameShowing::Outcome::LeftOut:
            break;
        case FrameShowing::Outcome::FailedForGood:
            return false;
        }
        pacer.WaitForNextFrame();
    }
    return true;
}

/// On the standard error stream and in a box of its own.
void Tell(const std::string& title, const std::string& line) {
    std::fprintf(stderr, "%s: %s\n", title.c_str(), line.c_str());
    Window::ShowMessage(title, line);
}

/// HARBORVIEW_SEED fixes what chance decides, such as where the clouds and the traffic start, so that a measurement
/// sees the same scene each time.
void SeedFromEnvironment() {
    const char* text = std::getenv("HARBORVIEW_SEED");
    if (!text)
        return;
    const std::string_view seedText(text);
    std::uint64_t seed = 0;
    const auto [end, failure] = std::from_chars(seedText.data(), seedText.data() + seedText.size(), seed);
    if (failure == std::errc() && end == seedText.data() + seedText.size())
        Random::Seed(seed);
    else
        Log::Warning("HARBORVIEW_SEED is not a whole number: " + std::string(seedText));
}

} // namespace

int RunOnDesktop(const DesktopGame& game) {
    FrameStats stats;
    CatchSignals();
    int status = EXIT_SUCCESS;
    std::optional<Window> window;
    try {
        const GameRun run;
        SeedFromEnvironment();
        window.emplace(game.title, game.icon);
        game.start();
        const bool painted = RunFrames(*window, stats);
        // A place whose size the picture could not be painted at is not kept for the next start.
        if (painted)
            window->RememberPlace();
        // The quit moment saves what a normal quit saves.
        Application::Shutdown();
        if (!painted) {
            const std::string line = game.paintFailedLine();
            Log::Error(line);
            Tell(game.title, line);
            status = EXIT_FAILURE;
        }
    } catch (const std::exception& failure) {
        // Without the quit moment, so that nothing half set up is saved.
        Tell(game.title, failure.what());
        status = EXIT_FAILURE;
    }
    // The textures must go before the window that holds them.
    Process::Reset();
    return status;
}

} // namespace Vantor
