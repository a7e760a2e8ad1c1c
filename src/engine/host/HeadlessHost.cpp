/*
 * Drives the game frame by frame from calls to `Step`, which moves the virtual clock, polls
 * requests, runs the stage and paints if a canvas was given.
 */
#include "engine/host/HeadlessHost.h"

#include "engine/base/Log.h"
#include "engine/net/WebRequest.h"
#include "engine/render/Canvas.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Application.h"
#include "engine/scene/Stage.h"

#include <utility>

namespace Vantor {
namespace {

constexpr double PollSeconds = 0.05;

} // namespace

HeadlessHost::HeadlessHost(std::shared_ptr<VirtualClock> virtualClock, const std::function<void()>& startGame)
    : clock(std::move(virtualClock)) {
    Clock::Install(clock);
    // The `GameRun` member is already built here, so the game starts with its checks passed and
    // its lock held.
    startGame();
}

void HeadlessHost::Step(double seconds) {
    // Time passes even when the game is paused or has quit.
    clock->Advance(seconds);
    if (hasQuit)
        return;
    if (Application::IsPaused()) {
        showing.Paused();
        return;
    }
    WebRequest::Poll();
    while (waitsForRequests && WebRequest::HasPending())
        WebRequest::Poll(PollSeconds);
    Stage::Current().RunFrame();
    if (canvas && showing.Show([this] { canvas->Paint(Rendering::Current().Compose()); }) ==
                      FrameShowing::Outcome::FailedForGood) {
        Quit();
        // Asked for after the quit, whose saving the line reports on.
        Log::Error(paintFailedLine());
        return;
    }
    if (Application::IsQuitRequested())
        Quit();
}

void HeadlessHost::PaintOn(Canvas& canvas, std::function<std::string()> failedLine) {
    this->canvas = &canvas;
    paintFailedLine = std::move(failedLine);
}

void HeadlessHost::Quit() {
    // Marked before the shutdown, so that a second call, even from within it, does nothing.
    if (!std::exchange(hasQuit, true))
        Application::Shutdown();
}

} // namespace Vantor
