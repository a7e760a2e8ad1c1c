/*
 * Keeps the state shared by game and host in one record and passes pause and shutdown on to the
 * stage; `Quit` only raises a flag, which the host has to poll.
 */
#include "engine/scene/Application.h"

#include "engine/base/Process.h"
#include "engine/scene/Stage.h"

#include <utility>

namespace Vantor::Application {
namespace {

struct Status {
    bool quitRequested = false;
    bool paused = false;
    bool keepScreenAwake = false;
    int targetFrameRate = 60;
};

Status& Current() {
    return Process::State<Status>();
}

} // namespace

void Quit() {
    Current().quitRequested = true;
}

bool IsQuitRequested() {
    return Current().quitRequested;
}

int TargetFrameRate() {
    return Current().targetFrameRate;
}

void SetTargetFrameRate(int framesPerSecond) {
    Current().targetFrameRate = framesPerSecond;
}

bool KeepsScreenAwake() {
    return Current().keepScreenAwake;
}

void SetKeepScreenAwake(bool keepAwake) {
    Current().keepScreenAwake = keepAwake;
}

bool IsPaused() {
    return Current().paused;
}

void SetPaused(bool paused) {
    // The flag changes before the components are told, so `IsPaused` already gives the new value
    // in their handlers. Setting the same value again tells nobody.
    if (std::exchange(Current().paused, paused) != paused)
        Stage::Current().NotifyPause(paused);
}

void Shutdown() {
    // The quit moment comes first, while the objects still exist.
    Stage::Current().NotifyQuit();
    Stage::Current().RemoveAll();
}

} // namespace Vantor::Application
