#pragma once

#include "core/Namespaces.h"
#include "engine/base/Log.h"
#include "engine/scene/Component.h"

namespace MTR {

/// Watches the island's start: the moments in which its objects are created, read their saved state and take their
/// first frames. An exception there means that the island failed to load. Then the notice says so, and nothing is
/// saved for the rest of the run, so that the files before stay as they were. Once the start is over, the city is saved
/// and may be saved again. The first component of the island's scene, so that it sees the others start.
class IslandStartWatch : public Component {
public:
    /// The start is over after these: the first frame, and the first steps of the routines it began.
    static constexpr int WatchedFrames = 3;

    /// Shown when the island fails to load.
    Ref<SceneObject> failureNotice;

    /// In this run. The game then stays, with the notice, rather than quit as after a crash.
    static bool StartFailed();

    void OnCreate() override;
    void OnFrame() override;
    void OnRemoved() override;

private:
    void OnLogMessage(LogType type, const std::string& message);
    void StopWatching();

    int frames = 0;
    bool watching = false;
};

} // namespace MTR
