#include "engine/host/HeadlessHost.h"

#include "engine/net/WebRequest.h"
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
    startGame();
}

void HeadlessHost::Step(double seconds) {
    clock->Advance(seconds);
    if (hasQuit || Application::IsPaused())
        return;
    WebRequest::Poll();
    while (waitsForRequests && WebRequest::HasPending())
        WebRequest::Poll(PollSeconds);
    Stage::Current().RunFrame();
    if (Application::IsQuitRequested())
        Quit();
}

void HeadlessHost::Quit() {
    if (!std::exchange(hasQuit, true))
        Application::Shutdown();
}

} // namespace Vantor
