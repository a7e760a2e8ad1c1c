/*
 * Chooses the rectangle in which the window opens, with integer arithmetic, and turns a place into
 * one line of text and back. A place holds the window's inside, so the frame is added before
 * anything is compared with a display and taken off again before a result is returned. The choice
 * falls through from the remembered place, to its size centred on one display, to the largest 16:9
 * size there. Nothing here keeps state or calls the window system.
 */
#include "engine/host/WindowPlace.h"

#include "engine/render/Screen.h"

#include <algorithm>
#include <array>
#include <sstream>

namespace Vantor {
namespace {

constexpr int WideWidth = 16;
constexpr int WideHeight = 9;
// Window systems place windows in 16-bit coordinates; beyond them a damaged place would overflow the area sums.
constexpr int FarthestCoordinate = 32767;

DesktopArea WithFrame(const DesktopArea& inside, const WindowFrame& frame) {
    return {inside.x - frame.left, inside.y - frame.top, inside.width + frame.left + frame.right,
            inside.height + frame.top + frame.bottom};
}

bool Fits(const DesktopArea& inside, const WindowFrame& frame, const DesktopArea& usable) {
    const DesktopArea framed = WithFrame(inside, frame);
    return framed.width <= usable.width && framed.height <= usable.height;
}

// Centres the framed window, then steps in by the left and top frame to give the inside. The size
// is taken as it is, so the caller sees to it that it fits.
DesktopArea CentredIn(const DesktopArea& usable, int width, int height, const WindowFrame& frame) {
    const int framedWidth = width + frame.left + frame.right;
    const int framedHeight = height + frame.top + frame.bottom;
    return {usable.x + (usable.width - framedWidth) / 2 + frame.left,
            usable.y + (usable.height - framedHeight) / 2 + frame.top, width, height};
}

/// The one that holds most of the area; the main one when none holds any of it.
const DesktopArea& DisplayUnder(std::span<const DesktopArea> displays, const DesktopArea& area) {
    // The result is dereferenced and refers into `displays`, so the span must not be empty;
    // `ChooseWindowPlace` returns early for that.
    return *std::ranges::max_element(displays, {}, [&](const DesktopArea& display) {
        // Ties go to the earlier display, so the main one wins over a display that shares nothing either.
        return std::pair(display.OverlapWith(area), -(&display - displays.data()));
    });
}

} // namespace

int DesktopArea::OverlapWith(const DesktopArea& other) const {
    const int width = std::min(x + this->width, other.x + other.width) - std::max(x, other.x);
    const int height = std::min(y + this->height, other.y + other.height) - std::max(y, other.y);
    // Both signs are tested before multiplying: areas apart by 10 on each axis give -10 and -10,
    // whose product would pass for an overlap of 100. Areas that only touch give 0.
    return width > 0 && height > 0 ? width * height : 0;
}

std::string WindowPlace::ToText() const {
    std::ostringstream text;
    text << inside.x << ' ' << inside.y << ' ' << inside.width << ' ' << inside.height << ' ' << int(fullScreen);
    return text.str();
}

std::optional<WindowPlace> WindowPlace::FromText(const std::string& text) {
    std::istringstream fields(text);
    WindowPlace place;
    int fullScreen = 0;
    fields >> place.inside.x >> place.inside.y >> place.inside.width >> place.inside.height >> fullScreen;
    const auto near = [](int coordinate) {
        return coordinate >= -FarthestCoordinate && coordinate <= FarthestCoordinate;
    };
    // A text cut short also reaches its end, so a failed read is tested as well. White space may
    // follow the last number, nothing else.
    if (fields.fail() || !(fields >> std::ws).eof() || place.inside.width <= 0 || place.inside.height <= 0 ||
        !std::ranges::all_of(std::array{place.inside.x, place.inside.y, place.inside.width, place.inside.height},
                             near) ||
        (fullScreen != 0 && fullScreen != 1))
        return std::nullopt;
    place.fullScreen = fullScreen == 1;
    return place;
}

DesktopArea LargestWideInside(const DesktopArea& usable, const WindowFrame& frame) {
    const int roomWidth = std::max(usable.width - frame.left - frame.right, 1);
    const int roomHeight = std::max(usable.height - frame.top - frame.bottom, 1);
    // Divisions round down, so the result never outgrows the room. With 1920x1040 usable and a 30
    // pixel title bar, the room is 1920x1010, which gives 1795x1009.
    const int width = std::min(roomWidth, roomHeight * WideWidth / WideHeight);
    return CentredIn(usable, width, std::max(width * WideHeight / WideWidth, 1), frame);
}

WindowPlace ChooseWindowPlace(std::span<const DesktopArea> displays, const std::optional<WindowPlace>& remembered,
                              const WindowFrame& frame) {
    if (displays.empty())
        return {.inside = {0, 0, Screen::DefaultWidth, Screen::DefaultHeight}};
    if (!remembered)
        return {.inside = LargestWideInside(displays.front(), frame)};

    const DesktopArea framed = WithFrame(remembered->inside, frame);
    const bool fullScreen = remembered->fullScreen;
    if (std::ranges::any_of(displays, [&](const DesktopArea& usable) { return usable.Contains(framed); }))
        return *remembered;
    const DesktopArea& usable = DisplayUnder(displays, framed);
    // Only sizes are compared here, as the place itself has already failed.
    if (Fits(remembered->inside, frame, usable))
        return {CentredIn(usable, remembered->inside.width, remembered->inside.height, frame), fullScreen};
    return {LargestWideInside(usable, frame), fullScreen};
}

} // namespace Vantor
