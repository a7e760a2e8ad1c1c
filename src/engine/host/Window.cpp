#include "engine/host/Window.h"

#include "engine/base/Resources.h"
#include "engine/base/StartupError.h"
#include "engine/host/InputEvents.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/Application.h"

#include <SDL.h>

namespace Vantor {
namespace {

constexpr int SmallestWidth = 640;
constexpr int SmallestHeight = 400;
// Displays that do not know their size report absurd densities.
constexpr float LowestDpi = 72;
constexpr float HighestDpi = 400;

bool WantsGraphicsCard() {
    if (const char* chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER))
        return std::string_view(chosen) != "software";
    // Asking OpenGL instead would load its emulator, which takes longer and more memory than the whole game.
    std::error_code ignored;
    return std::ranges::any_of(std::array{"/dev/dri", "/dev/nvidiactl", "/dev/dxg"},
                               [&](const char* device) { return std::filesystem::exists(device, ignored); });
}

} // namespace

Window::Video::Video() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Named, so that SDL does not settle for an invisible window; Wayland first, where only it is sharp when scaled.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "wayland,x11" : "x11");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw StartupError(std::string("There is no display to open a window on (") + SDL_GetError() + ")");
}

Window::Video::~Video() {
    SDL_Quit();
}

Window::Window(const std::string& title, const std::string& iconAsset)
    : window(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Screen::DefaultWidth,
                              Screen::DefaultHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
             SDL_DestroyWindow) {
    if (!window)
        throw StartupError(std::string("Cannot open a window (") + SDL_GetError() + ")");
    if (WantsGraphicsCard())
        canvas = WindowCanvas::OnGraphicsCard(window.get());
    if (!canvas)
        canvas = WindowCanvas::InSoftware(window.get());
    Canvas::SetOfWindow(canvas.get());
    SDL_SetWindowMinimumSize(window.get(), SmallestWidth, SmallestHeight);
    SetIcon(iconAsset);
    Measure();
}

void Window::SetIcon(const std::string& asset) {
    const std::optional<std::string> file = Resources::Find(asset);
    if (!file)
        return;
    Image icon = Image::Load(*file);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        icon.pixels.data(), icon.width, icon.height, 32, icon.width * int(sizeof(Pixel)), SDL_PIXELFORMAT_ARGB8888);
    SDL_SetWindowIcon(window.get(), surface);
    SDL_FreeSurface(surface);
}

void Window::Measure() {
    int width = 0, height = 0, systemWidth = 0;
    SDL_GetWindowSizeInPixels(window.get(), &width, &height);
    SDL_GetWindowSize(window.get(), &systemWidth, nullptr);
    density = float(width) / float(std::max(systemWidth, 1));

    float dpi = 0;
    SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window.get()), nullptr, &dpi, nullptr);
    Screen::SetDpi(dpi >= LowestDpi && dpi <= HighestDpi ? dpi : Screen::DefaultDpi * density);
    Screen::SetSize(width, height);
}

bool Window::IsMinimised() const {
    return SDL_GetWindowFlags(window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
}

void Window::HandleEvents(int waitMilliseconds) {
    FollowApplication();
    if (waitMilliseconds > 0)
        SDL_WaitEventTimeout(nullptr, waitMilliseconds);
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT)
            Application::Quit();
        else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            Measure();
        else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED)
            canvas->Lost();
        else
            PostInputEvent(event, density);
    }
}

void Window::FollowApplication() {
    if (Application::KeepsScreenAwake())
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();

    if (Input::IsTextEntryActive() == bool(SDL_IsTextInputActive()))
        return;
    if (!Input::IsTextEntryActive())
        return SDL_StopTextInput();
    const Rect area = Input::TextEntryArea();
    const SDL_Rect field{int(area.x / density), int((Screen::Size().y - area.Max().y) / density),
                         int(area.width / density), int(area.height / density)};
    SDL_StartTextInput();
    SDL_SetTextInputRect(&field);
}

} // namespace Vantor
