#pragma once

#include "core/Namespaces.h"
#include "engine/base/DateTime.h"
#include "engine/base/Log.h"
#include "engine/scene/Component.h"

#include <functional>
#include <optional>

namespace Vantor {
class LabelWidget;
}

namespace MTR {

/// Watches the island's start: the building of its scene, and the moments in which its objects are created, read their
/// saved state and take their first frames. The start counts as a failure of the city's file from its beginning until
/// it is over, or until the game quits normally; so an exception there, or a crash or a kill, counts. After an
/// exception the notice says so, and nothing is saved for the rest of the run, so that the files before stay as they
/// were; after a second failure the next start opens the city's newest older file. Once the start is over, the city is
/// saved and may be saved again, and the player learns when the city was opened from an older file than the newest, or
/// when no whole one was left. The first component of the island's scene, so that it sees the others start.
class IslandStartWatch : public Component {
public:
    /// The start is over after these: the first frame, and the first steps of the routines it began.
    static constexpr int WatchedFrames = 3;
    /// How long the notice of the city's files stays in the player's view: its time runs only while no popup covers
    /// it, and starts again in full when the player changes the language, so that it can be read in the new one.
    static constexpr double SaveNoticeSeconds = 8;

    /// Shown when the island fails to load.
    Ref<SceneObject> failureNotice;
    /// Shown for a while when the city was opened from an older file, or when no whole one was left, with its text in
    /// `saveNoticeText`, which follows the language.
    Ref<SceneObject> saveNotice;
    Ref<LabelWidget> saveNoticeText;

    /// In the last start of the island in this run, after the scene was built. The game then stays, with the notice,
    /// rather than quit as after a crash.
    static bool StartFailed();
    /// "2026-12-29 14:05", in local time and kept whole in any sentence: how the notice names a save.
    static std::string DescribeSaveTime(DateTime utc);

    /// From here on, what fails in the building of the scene counts too.
    IslandStartWatch();

    void OnCreate() override;
    void OnFrame() override;
    void OnAppQuit() override;
    void OnRemoved() override;

private:
    void OnLogMessage(LogType type, const std::string& message);
    /// Whether the failure just logged came from the island's own start, and not from what runs beside it.
    bool IsOwnStart() const;
    /// Ends the watch, counting nothing.
    void QuitWatching();
    void StopWatching();
    void ShowSaveNotice();
    void CountDownSaveNotice();
    void OnLanguageChanged();

    int frames = 0;
    bool watching = true;
    bool created = false;
    /// Seconds of view that the notice has yet to be given, while it shows.
    std::optional<double> saveNoticeLeft;
};

} // namespace MTR
