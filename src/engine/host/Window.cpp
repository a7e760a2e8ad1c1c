/*
 * Opens the game's window, chooses how it is painted and keeps `Screen` and `Input` in step with
 * the window system. The opening place comes from the preferences, fitted to the displays present
 * now. `HandleEvents` is the pump: it passes the application's wishes to SDL, drains the event
 * queue, then fits the window to its frame once that is known. `place.inside` keeps the last
 * windowed position and size, even in full screen, for the way back and for the next start.
 */
#include "engine/host/Window.h"

#include "engine/base/Preferences.h"
#include "engine/base/Resources.h"
#include "engine/base/StartupError.h"
#include "engine/base/Strings.h"
#include "engine/host/InputEvents.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/Application.h"

#include <SDL.h>

namespace Vantor {
namespace {

constexpr int SmallestWidth = 640;
constexpr int SmallestHeight = 400;
constexpr const char* PlaceKey = "WindowPlace";
// In these states the window's position and size are not ones the player gave it, so they are
// neither noted nor overwritten.
constexpr Uint32 NotWindowed = SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN;
// Displays that do not know their size report absurd densities.
constexpr float LowestDpi = 72;
constexpr float HighestDpi = 400;

/// The message box makes no rows of its own, and one long enough would reach past both sides of the screen.
std::string InRows(const std::string& line) {
    constexpr std::size_t LongestRow = 72;
    std::string text;
    std::size_t rowStart = 0;
    for (const std::string& word : Strings::Split(line, ' ')) {
        // The 1 is for the space: after 70 characters a word of one still fits, at 72, and a word
        // of two starts a new row. A word longer than a row stays whole on its own.
        const bool fits = text.size() == rowStart || text.size() - rowStart + 1 + word.size() <= LongestRow;
        if (text.size() != rowStart) {
            text += fits ? ' ' : '\n';
            rowStart = fits ? rowStart : text.size();
        }
        text += word;
    }
    return text;
}

bool WantsGraphicsCard() {
    // A driver named by hint decides alone; the devices are looked for when none is.
    if (const char* chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER))
        return std::string_view(chosen) != "software";
    // Asking OpenGL instead would load its emulator, which takes longer and more memory than the whole game.
    std::error_code ignored;
    return std::ranges::any_of(std::array{"/dev/dri", "/dev/nvidiactl", "/dev/dxg"},
                               [&](const char* device) { return std::filesystem::exists(device, ignored); });
}

std::vector<DesktopArea> UsableDisplays() {
    std::vector<DesktopArea> displays;
    // A display that SDL cannot measure, or with no usable area, is left out, so the list may be
    // empty.
    for (int display = 0; display < SDL_GetNumVideoDisplays(); ++display)
        if (SDL_Rect usable; SDL_GetDisplayUsableBounds(display, &usable) == 0 && usable.w > 0 && usable.h > 0)
            displays.push_back({usable.x, usable.y, usable.w, usable.h});
    return displays;
}

WindowPlace OpeningPlace() {
    const std::string remembered = Preferences::GetString(PlaceKey);
    return ChooseWindowPlace(UsableDisplays(), WindowPlace::FromText(remembered));
}

} // namespace

Window::Video::Video() {
    // Otherwise SDL would turn an interrupt or terminate signal into a quit event.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Named, so that SDL does not settle for an invisible window; Wayland first, where only it is sharp when scaled.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "wayland,x11" : "x11");
    // SDL would by default ask an X11 compositor to step aside for the window.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Touches arrive as finger events, and without this each would come a second time as a mouse
    // event.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also reaches the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw StartupError(std::string("There is no display to open a window on (") + SDL_GetError() + ")");
}

Window::Video::~Video() {
    // Ends the whole of SDL, not just video, so windows and renderers must be gone by now.
    SDL_Quit();
}

void Window::ShowMessage(const std::string& title, const std::string& line) {
    // Needs no window of the game's own, so it can also report that none could be opened. Without
    // a display there is nowhere to show it.
    if (SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY"))
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), InRows(line).c_str(), nullptr);
}

Window::Window(const std::string& title, const std::string& iconAsset)
    : opened(OpeningPlace()), place(opened),
      window(SDL_CreateWindow(title.c_str(), place.inside.x, place.inside.y, place.inside.width, place.inside.height,
                              SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
             SDL_DestroyWindow) {
    if (!window)
        throw StartupError(std::string("Cannot open a window (") + SDL_GetError() + ")");
    if (WantsGraphicsCard())
        canvas = WindowCanvas::OnGraphicsCard(window.get());
    // Reached without a card, or when the card's renderer was refused.
    if (!canvas)
        canvas = WindowCanvas::InSoftware(window.get());
    Canvas::SetOfWindow(canvas.get());
    SetMinimumSize();
    // Made full screen after opening in its windowed place, and before `Measure`, which reads the
    // size it ends up with.
    if (place.fullScreen)
        SDL_SetWindowFullscreen(window.get(), SDL_WINDOW_FULLSCREEN_DESKTOP);
    SetIcon(iconAsset);
    Measure();
}

// Tried after each round of events until the frame's size is known, because a window system may
// add the frame some time after opening. An all-zero frame counts as not known yet. Once it has
// worked, `framed` stops it from moving the window again.
void Window::FitWithFrame() {
    WindowFrame frame;
    if (framed || SDL_GetWindowBordersSize(window.get(), &frame.top, &frame.left, &frame.bottom, &frame.right) != 0 ||
        frame == WindowFrame{})
        return;
    framed = true;
    SetMinimumSize(frame);
    // From the place it was opened at: the window system may have moved it meanwhile.
    place.inside = ChooseWindowPlace(UsableDisplays(), opened, frame).inside;
    // Window systems put the frame, not the inside, where a new window asks to be.
    if (!(SDL_GetWindowFlags(window.get()) & NotWindowed))
        ApplyPlace();
}

void Window::ApplyPlace() {
    SDL_SetWindowSize(window.get(), place.inside.width, place.inside.height);
    SDL_SetWindowPosition(window.get(), place.inside.x, place.inside.y);
}

/// A display too small for the usual least size still takes the window whole, frame and all, at the size it opens at.
void Window::SetMinimumSize(const WindowFrame& frame) {
    // These bounds stand if SDL cannot tell the display's. An unknown display, -1, is taken as the
    // first.
    SDL_Rect usable{0, 0, SmallestWidth, SmallestHeight};
    SDL_GetDisplayUsableBounds(std::max(SDL_GetWindowDisplayIndex(window.get()), 0), &usable);
    const DesktopArea largest = LargestWideInside({usable.x, usable.y, usable.w, usable.h}, frame);
    // Where the largest fitting area is 600 by 375, that becomes the minimum instead of 640 by
    // 400.
    SDL_SetWindowMinimumSize(window.get(), std::min(largest.width, SmallestWidth),
                             std::min(largest.height, SmallestHeight));
}

void Window::ToggleFullScreen() {
    // Asks the window rather than `place`, so the toggle follows its real state. The flag is also
    // part of `SDL_WINDOW_FULLSCREEN_DESKTOP`, so one test serves.
    place.fullScreen = !(SDL_GetWindowFlags(window.get()) & SDL_WINDOW_FULLSCREEN);
    SDL_SetWindowFullscreen(window.get(), place.fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    // Back where the player had it, fitted to the frame, which the window may not have had when it opened.
    if (!place.fullScreen)
        ApplyPlace();
    Measure();
}

void Window::NotePlace() {
    if (SDL_GetWindowFlags(window.get()) & NotWindowed)
        return;
    SDL_GetWindowPosition(window.get(), &place.inside.x, &place.inside.y);
    SDL_GetWindowSize(window.get(), &place.inside.width, &place.inside.height);
}

void Window::RememberPlace() const {
    Preferences::SetString(PlaceKey, place.ToText());
}

void Window::SetIcon(const std::string& asset) {
    const std::optional<std::string> file = Resources::Find(asset);
    if (!file)
        return;
    Image icon = Image::Load(*file);
    // The surface uses the icon's pixels without copying them, so `icon` must outlive it. SDL
    // makes its own copy for the window, and the surface can go at once.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        icon.pixels.data(), icon.width, icon.height, 32, icon.width * int(sizeof(Pixel)), SDL_PIXELFORMAT_ARGB8888);
    SDL_SetWindowIcon(window.get(), surface);
    SDL_FreeSurface(surface);
}

void Window::Measure() {
    int width = 0, height = 0, systemWidth = 0;
    SDL_GetWindowSizeInPixels(window.get(), &width, &height);
    SDL_GetWindowSize(window.get(), &systemWidth, nullptr);
    // 1600 real pixels across 800 of the system's give 2. The `max` keeps a width of 0 from
    // dividing.
    density = float(width) / float(std::max(systemWidth, 1));

    float dpi = 0;
    SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window.get()), nullptr, &dpi, nullptr);
    // A failed query leaves 0, which is out of range like an absurd value, and the default scaled
    // by density takes over.
    Screen::SetDpi(dpi >= LowestDpi && dpi <= HighestDpi ? dpi : Screen::DefaultDpi * density);
    Screen::SetSize(width, height);
}

bool Window::IsMinimised() const {
    return SDL_GetWindowFlags(window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
}

void Window::HandleEvents(int waitMilliseconds) {
    FollowApplication();
    // Given null, SDL waits but leaves the event in the queue for the loop below. An event cuts
    // the wait short.
    if (waitMilliseconds > 0)
        SDL_WaitEventTimeout(nullptr, waitMilliseconds);
    for (SDL_Event event; SDL_PollEvent(&event);)
        Handle(event);
    FitWithFrame();
}

void Window::Handle(const SDL_Event& event) {
    // F11 is kept from the game altogether: its release and its repeats match no branch and are
    // dropped.
    const bool isF11 = (event.type == SDL_KEYDOWN || event.type == SDL_KEYUP) && event.key.keysym.sym == SDLK_F11;
    if (event.type == SDL_QUIT)
        Application::Quit();
    else if (isF11 && event.type == SDL_KEYDOWN && !event.key.repeat)
        ToggleFullScreen();
    else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_MOVED)
        NotePlace();
    else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        // SDL sends this event for changes made by the program as well as by the player, so
        // `Screen` follows both.
        NotePlace();
        Measure();
    } else if (!isF11)
        PostInputEvent(event, density);
}

void Window::FollowApplication() {
    if (Application::KeepsScreenAwake())
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();

    // Text input is switched just when the two disagree, not on each round of events.
    if (Input::IsTextEntryActive() == bool(SDL_IsTextInputActive()))
        return;
    if (!Input::IsTextEntryActive())
        return SDL_StopTextInput();
    const Rect area = Input::TextEntryArea();
    // Back to the system's units, with y from the top: at density 2 on a screen 1200 high, a field
    // whose top is at 300 starts at (1200 - 300) / 2 = 450. Input methods place their windows by
    // this.
    const SDL_Rect field{int(area.x / density), int((Screen::Size().y - area.Max().y) / density),
                         int(area.width / density), int(area.height / density)};
    SDL_StartTextInput();
    SDL_SetTextInputRect(&field);
}

} // namespace Vantor
