#include "life/flow/IslandStartWatch.h"

#include "core/storage/Storage.h"
#include "engine/base/Process.h"
#include "engine/scene/SceneObject.h"

namespace MTR {
namespace {

struct StartFailure {
    bool failed = false;
};

} // namespace

bool IslandStartWatch::StartFailed() {
    return Process::State<StartFailure>().failed;
}

void IslandStartWatch::OnCreate() {
    watching = true;
    Log::MessageReceived().Add(this, &IslandStartWatch::OnLogMessage);
}

void IslandStartWatch::OnFrame() {
    if (watching && ++frames >= WatchedFrames) {
        StopWatching();
        if (StartFailed())
            return;
        Storage::SetSaving(Storage::Saving::Everything);
        // What the press of Play held back: a new city reaches its first file now, not at the first autosave.
        Storage::SaveLifecycle(StorageLifecycle::Game);
    }
}

void IslandStartWatch::OnRemoved() {
    StopWatching();
}

void IslandStartWatch::OnLogMessage(LogType type, const std::string&) {
    if (type != LogType::Exception || StartFailed())
        return;
    Process::State<StartFailure>().failed = true;
    Storage::SetSaving(Storage::Saving::Nothing);
    if (failureNotice)
        failureNotice->SetActive(true);
}

void IslandStartWatch::StopWatching() {
    if (std::exchange(watching, false))
        Log::MessageReceived().Remove(this, &IslandStartWatch::OnLogMessage);
}

} // namespace MTR
