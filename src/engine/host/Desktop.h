#pragma once

#include <functional>
#include <string>

namespace Vantor {

struct DesktopGame {
    std::string title;
    /// Below assets/.
    std::string icon;
    /// Registers the scenes and loads the first.
    std::function<void()> start;
    /// The line shown when the picture could not be painted for seconds on end: that the game ends, and what of the
    /// player's was saved. Asked for after the quit moment, which saved what it could.
    std::function<std::string()> paintFailedLine;
};

/// Runs the game in a window until it quits, and returns the exit status. When it cannot run, one line on the
/// standard error stream says why. A picture that cannot be painted for good ends it as a normal quit does, with
/// `paintFailedLine` shown.
int RunOnDesktop(const DesktopGame& game);

} // namespace Vantor
