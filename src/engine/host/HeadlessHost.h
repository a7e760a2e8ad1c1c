#pragma once

#include "engine/base/Clock.h"
#include "engine/host/FrameShowing.h"
#include "engine/host/GameRun.h"

#include <functional>
#include <string>

namespace Vantor {

class Canvas;

/// Runs the game without a window or sound, on a clock that moves only with its frames. Nothing is drawn unless it is
/// given a canvas to paint on, or somebody calls `TakeScreenshot`.
class HeadlessHost {
public:
    static constexpr double FrameSeconds = 1.0 / 60;

    /// Installs the clock and calls `startGame`. Throws `StartupError`.
    HeadlessHost(std::shared_ptr<VirtualClock> clock, const std::function<void()>& startGame);

    /// Lets that much time pass, and runs a frame unless the game is paused or has quit.
    void Step(double seconds = FrameSeconds);
    /// A normal quit. Without it the run ends as if the process had been killed.
    void Quit();
    bool HasQuit() const { return hasQuit; }

    /// From now on each frame is painted on `canvas`, as a window's is, and a picture that cannot be painted for good
    /// ends the run as it does there: with a normal quit, and then `failedLine`'s line in the log.
    void PaintOn(Canvas& canvas, std::function<std::string()> failedLine);

    /// A frame first waits, in real time, for all pending requests, so that a run repeats exactly.
    bool waitsForRequests = true;

private:
    std::shared_ptr<VirtualClock> clock;
    GameRun run;
    bool hasQuit = false;
    Canvas* canvas = nullptr;
    std::function<std::string()> paintFailedLine;
    FrameShowing showing;
};

} // namespace Vantor
