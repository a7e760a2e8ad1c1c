#pragma once

#include <functional>
#include <string>

namespace Vantor {

/// Shows the frames of a run, and keeps the game going when one fails: a fault in one picture must cost no play. The
/// failed frame is left out, and the canvas paints the whole picture at the next one. A `StartupError` passes, to the
/// host, as everywhere.
///
/// Failures close together are one run, however they alternate with good frames, and a run is logged once, where it
/// starts, as an error; a run of the same failure as the last one logged is not logged again until frames have been
/// shown without a failure for `LogsAgainAfterSeconds`, so a fault that strikes now and then logs a line a minute at
/// most. A run ends when frames have been shown without a failure for `RecoveredAfterSeconds`; one
/// that has gone on for `GivesUpAfterSeconds` is no accident, and the host is told to end the game. Both are counted
/// in real seconds of running frames, whatever their rate, and without the time the host ran none, as when a window
/// is minimised.
class FrameShowing {
public:
    static constexpr double GivesUpAfterSeconds = 2;
    static constexpr double RecoveredAfterSeconds = 1;
    static constexpr double LogsAgainAfterSeconds = 60;

    enum class Outcome {
        Shown,
        LeftOut,
        /// Left out, at the end of a run of failures too long to play on: the host is to save and end.
        FailedForGood,
    };

    /// Runs `show`, which composes and paints one frame.
    Outcome Show(const std::function<void()>& show);
    /// The host ran no frame: the time until the next one does not count.
    void Paused() { lastFrame = -1; }

private:
    /// Since the frame before, or 0 after a pause; on the clock's real seconds.
    double Elapsed();

    double lastFrame = -1;
    bool failing = false;
    // Of the run of failures, of the frames shown since its last failure, and of those shown since any failure.
    double runSeconds = 0;
    double goodSeconds = 0;
    double quietSeconds = 0;
    /// What the last line logged named.
    std::string lastLogged;
};

} // namespace Vantor
