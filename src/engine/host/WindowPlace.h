#pragma once

#include <optional>
#include <span>
#include <string>

namespace Vantor {

/// An area of the desktop in the window system's pixels, y down.
struct DesktopArea {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool Contains(const DesktopArea& other) const {
        return other.x >= x && other.y >= y && other.x + other.width <= x + width &&
               other.y + other.height <= y + height;
    }
    int OverlapWith(const DesktopArea& other) const;
    bool operator==(const DesktopArea&) const = default;
};

/// What the window system draws around the window.
struct WindowFrame {
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;

    bool operator==(const WindowFrame&) const = default;
};

/// Where the window is: its inside without the frame, and whether it fills its display instead.
struct WindowPlace {
    DesktopArea inside;
    bool fullScreen = false;

    bool operator==(const WindowPlace&) const = default;

    /// "x y width height" and 1 for full screen; none for a text of another form.
    std::string ToText() const;
    static std::optional<WindowPlace> FromText(const std::string& text);
};

/// Where the window opens, given the usable area of each connected display (the first is the main one). A remembered
/// place is kept when it still lies, frame and all, on one of them. Otherwise the window is centred on the display
/// that held most of it (or the main one), at the remembered size when that still fits, else at the largest 16:9 size
/// that does.
WindowPlace ChooseWindowPlace(std::span<const DesktopArea> displays, const std::optional<WindowPlace>& remembered,
                              const WindowFrame& frame = {});

/// The largest 16:9 inside, frame included, that fits the area.
DesktopArea LargestWideInside(const DesktopArea& usable, const WindowFrame& frame);

} // namespace Vantor
