/*
 * Translates SDL's events into posts to `Input`. Positions change on the way from SDL's, with y
 * running down from the top, to the game's real pixels, with y running up from the bottom. Keys
 * and buttons go through two small tables, and a code found in neither posts no key or button.
 */
#include "engine/host/InputEvents.h"

#include "engine/input/Input.h"
#include "engine/render/Screen.h"

#include <SDL.h>

namespace Vantor {
namespace {

constexpr std::pair<SDL_Keycode, Key> Keys[] = {
    {SDLK_ESCAPE, Key::Escape},  {SDLK_AC_BACK, Key::Escape}, {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter}, {SDLK_TAB, Key::Tab},        {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete},  {SDLK_LEFT, Key::Left},      {SDLK_RIGHT, Key::Right},
    {SDLK_HOME, Key::Home},      {SDLK_END, Key::End},
};

constexpr std::pair<int, MouseButton> Buttons[] = {
    {SDL_BUTTON_LEFT, MouseButton::Left},
    {SDL_BUTTON_RIGHT, MouseButton::Right},
    {SDL_BUTTON_MIDDLE, MouseButton::Middle},
};

void PostPointer(int x, int y, float density) {
    // Aims at the middle of the system's pixel. At density 2 on a screen 1200 high, (10, 10)
    // becomes (21, 1200 - 21 = 1179).
    Input::PostMouseMove({(float(x) + 0.5f) * density, Screen::Size().y - (float(y) + 0.5f) * density});
}

void PostButton(const SDL_MouseButtonEvent& event, float density) {
    // The pointer goes first, so that the press counts where it happened. A button missing from
    // the table still moves it.
    PostPointer(event.x, event.y, density);
    for (const auto& [code, button] : Buttons)
        if (code == event.button)
            Input::PostMouseButton(button, event.state == SDL_PRESSED);
}

void PostFinger(const SDL_TouchFingerEvent& event, TouchPhase phase) {
    // A touchpad moves the mouse; only a touch screen has fingers.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT)
        return;
    // Negative and very large ids stand for other things in the game.
    constexpr SDL_FingerID IdMask = 0xffffff;
    // SDL gives fingers as fractions of the window, so density plays no part: y = 0.25 on a height
    // of 800 becomes 600.
    Input::PostTouch(
        {int(event.fingerId & IdMask), {event.x * Screen::Size().x, (1 - event.y) * Screen::Size().y}, phase});
}

void Paste() {
    // SDL hands over the text to its caller, who must free it with `SDL_free`.
    const std::unique_ptr<char, decltype(&SDL_free)> clipboard(SDL_GetClipboardText(), SDL_free);
    const std::string text = clipboard ? clipboard.get() : "";
    // Keeps the first line: "ab\ncd" posts "ab". Without a line break the search gives `npos`, and
    // the whole text is taken.
    Input::PostText(text.substr(0, text.find_first_of("\r\n")));
}

void PostKeyPress(const SDL_KeyboardEvent& event) {
    if (event.keysym.sym == SDLK_v && event.keysym.mod & KMOD_CTRL && Input::IsTextEntryActive())
        Paste();
    for (const auto& [code, key] : Keys)
        if (code == event.keysym.sym && !(event.repeat && (key == Key::Escape || key == Key::Enter)))
            Input::PostKey(key);
}

} // namespace

void PostInputEvent(const SDL_Event& event, float density) {
    switch (event.type) {
    case SDL_MOUSEMOTION:
        return PostPointer(event.motion.x, event.motion.y, density);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        return PostButton(event.button, density);
    case SDL_MOUSEWHEEL:
        return Input::PostWheel({event.wheel.preciseX, event.wheel.preciseY});
    case SDL_FINGERDOWN:
        return PostFinger(event.tfinger, TouchPhase::Began);
    case SDL_FINGERMOTION:
        return PostFinger(event.tfinger, TouchPhase::Moved);
    case SDL_FINGERUP:
        return PostFinger(event.tfinger, TouchPhase::Ended);
    case SDL_KEYDOWN:
        return PostKeyPress(event.key);
    case SDL_TEXTINPUT:
        return Input::PostText(event.text.text);
    }
}

} // namespace Vantor
