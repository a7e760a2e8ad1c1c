/*
 * Notes the time of a pause and, on a return after more than the idle time, loads the loading
 * screen, marked so that it is not tracked as a first run. Registered critical processes hold this
 * back.
 */
#include "life/flow/MTRSessionRestarter.h"

#include "core/scheduling/Timing.h"
#include "engine/base/DeviceInfo.h"
#include "life/flow/MTRLoadingScreen.h"
#include "life/flow/SceneNames.h"

#include <algorithm>

namespace MTR {

double MTRSessionRestarter::GameIdleResetTime() {
    return DeviceInfo::Current().isDevelopmentBuild ? 60 : 900;
}

void MTRSessionRestarter::UnregisterCriticalProcess(const void* process) {
    // Removes one entry: a process registered twice must be unregistered twice. An unknown one is
    // ignored.
    if (const auto found = std::ranges::find(_processList, process); found != _processList.end())
        _processList.erase(found);
}

void MTRSessionRestarter::OnAppPause(bool paused) {
    if (paused) {
        _pauseTime = Timing::UtcNow();
    } else if (_processList.empty() && _pauseTime != 0 && Timing::UtcNow() > _pauseTime + GameIdleResetTime()) {
        MTRLoadingScreen::MarkReturnToLoadingScreen();
        Scenes::Load(SceneNames::LoadingScreen);
    }
}

} // namespace MTR
