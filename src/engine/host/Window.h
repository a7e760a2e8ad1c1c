#pragma once

#include "engine/host/WindowCanvas.h"
#include "engine/host/WindowPlace.h"

#include <string>

union SDL_Event;

namespace Vantor {

/// The desktop window. It keeps `Screen` up to date and feeds `Input`.
///
/// It opens where the player last left it, or at the largest 16:9 size that fits the display, always inside the
/// display's usable area; F11 switches full screen on and off.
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
    /// Keeps the place, size and full screen for the next start, with the install's preferences.
    void RememberPlace() const;

private:
    struct Video {
        Video();
        ~Video();
    };

    void SetIcon(const std::string& asset);
    /// F11 is the window's own; it never reaches the game.
    void Handle(const SDL_Event& event);
    /// Once the window system has put its frame around the window, which must fit as well. The frame is known only
    /// some events after the window opens.
    void FitWithFrame();
    void ApplyPlace();
    void SetMinimumSize(const WindowFrame& frame = {});
    void ToggleFullScreen();
    void NotePlace();
    void Measure();
    void FollowApplication();

    Video video;
    WindowPlace opened;
    /// Where the window was last when neither full screen, maximised nor minimised.
    WindowPlace place;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<WindowCanvas> canvas;
    /// Real pixels to one of the window system's.
    float density = 1;
    bool framed = false;
};

} // namespace Vantor
