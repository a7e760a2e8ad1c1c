/*
 * Calls the host's paint function under a guard that turns an exception into an outcome, so that
 * the host can play on or end the game. Each call is timed from the one before, and those seconds
 * feed three counters that decide when a run of failures ends, when it has lasted too long and
 * when it may be logged anew.
 */
#include "engine/host/FrameShowing.h"

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/StartupError.h"
#include "engine/base/TypeName.h"

#include <algorithm>
#include <typeinfo>
#include <utility>

namespace Vantor {

FrameShowing::Outcome FrameShowing::Show(const std::function<void()>& show) {
    // Taken before painting, so that the clock mark moves on even when `show` throws.
    const double elapsed = Elapsed();
    try {
        show();
    } catch (const StartupError&) {
        throw;
    } catch (const std::exception& failure) {
        if (!failing) {
            std::string line = ClassName(typeid(failure)) + ": " + failure.what();
            // An error, not an exception: the game takes a logged exception for a crash and ends, where a frame that
            // failed by accident is to cost nothing.
            if (line != lastLogged || quietSeconds >= LogsAgainAfterSeconds)
                Log::Error("A frame could not be shown: " + line);
            lastLogged = std::move(line);
            failing = true;
            runSeconds = 0;
        } else {
            // Frames shown within the run add their time too, so failing on alternate frames still
            // gives up after 2 seconds, not 4.
            runSeconds += elapsed;
        }
        goodSeconds = 0;
        quietSeconds = 0;
        return runSeconds >= GivesUpAfterSeconds ? Outcome::FailedForGood : Outcome::LeftOut;
    }
    quietSeconds += elapsed;
    if (failing) {
        runSeconds += elapsed;
        goodSeconds += elapsed;
        failing = goodSeconds < RecoveredAfterSeconds;
    }
    return Outcome::Shown;
}

double FrameShowing::Elapsed() {
    const double now = Clock::Current().RealSeconds();
    const double elapsed = lastFrame < 0 ? 0 : std::max(now - lastFrame, 0.0);
    lastFrame = now;
    return elapsed;
}

} // namespace Vantor
