#pragma once

#include "engine/host/WindowCanvas.h"

#include <string>

namespace Vantor {

/// The desktop window. It keeps `Screen` up to date and feeds `Input`.
///
/// It draws with the graphics card when the machine has one, and otherwise in software. SDL_RENDER_DRIVER=opengl or
/// =software in the environment decides instead.
class Window {
public:
    /// Throws `StartupError` when there is no display.
    Window(const std::string& title, const std::string& iconAsset);

    /// Shows one line in a box of its own and waits until the player closes it: for a failure that a player who
    /// started the game from a menu would otherwise never see. Without a display it does nothing.
    static void ShowMessage(const std::string& title, const std::string& line);

    /// Waits up to that long for the first event. Closing the window asks the application to quit.
    void HandleEvents(int waitMilliseconds);
    bool IsMinimised() const;
    void Show(const DrawList& list) { canvas->Paint(list); }

private:
    struct Video {
        Video();
        ~Video();
    };

    void SetIcon(const std::string& asset);
    void Measure();
    void FollowApplication();

    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<WindowCanvas> canvas;
    /// Real pixels to one of the window system's.
    float density = 1;
};

} // namespace Vantor
