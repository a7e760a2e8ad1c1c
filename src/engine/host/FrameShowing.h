#pragma once

#include <functional>

namespace Vantor {

/// Shows the frames of a run, and keeps the game going when one fails: a fault in one picture must cost no play. The
/// failed frame is logged and left out, and the canvas paints the whole picture at the next one. A failure that
/// strikes frame after frame is logged where it starts, not sixty times a second. A `StartupError` passes, to the
/// host, as everywhere.
class FrameShowing {
public:
    /// Runs `show`, which composes and paints one frame; whether it was shown.
    bool Show(const std::function<void()>& show);

private:
    bool failing = false;
};

} // namespace Vantor
