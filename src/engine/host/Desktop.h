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
};

/// Runs the game in a window until it quits, and returns the exit status. When it cannot run, one line on the
/// standard error stream says why.
int RunOnDesktop(const DesktopGame& game);

} // namespace Vantor
