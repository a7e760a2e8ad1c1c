#pragma once

#include "engine/render/Canvas.h"

struct SDL_Window;

namespace Vantor {

/// A canvas whose `Paint` ends on the screen.
class WindowCanvas : public Canvas {
public:
    /// Null when the graphics card cannot be used, or is only emulated and was not asked for by name.
    static std::unique_ptr<WindowCanvas> OnGraphicsCard(SDL_Window* window);
    static std::unique_ptr<WindowCanvas> InSoftware(SDL_Window* window);
};

} // namespace Vantor
