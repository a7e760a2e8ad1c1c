#include "engine/host/WindowCanvas.h"
#include "engine/render/SoftwareCanvas.h"

#include <SDL.h>

namespace Vantor {
namespace {

class SurfaceCanvas : public WindowCanvas {
public:
    explicit SurfaceCanvas(SDL_Window* window) : window(window) {}

    std::unique_ptr<CanvasTexture> Adopt(const Image& image, bool pointFiltered) override {
        return software.Adopt(image, pointFiltered);
    }

    void Paint(const DrawList& list) override {
        SDL_Surface* surface = SDL_GetWindowSurface(window);
        if (!surface)
            throw std::runtime_error(std::string("Cannot draw in the window: ") + SDL_GetError());
        software.Paint(list);
        const Image& picture = software.Picture();
        SDL_ConvertPixels(std::min(picture.width, surface->w), std::min(picture.height, surface->h),
                          SDL_PIXELFORMAT_RGB888, picture.pixels.data(), picture.width * int(sizeof(Pixel)),
                          surface->format->format, surface->pixels, surface->pitch);
        SDL_UpdateWindowSurface(window);
    }

private:
    SDL_Window* window;
    SoftwareCanvas software;
};

} // namespace

std::unique_ptr<WindowCanvas> WindowCanvas::InSoftware(SDL_Window* window) {
    // X11 takes the pixels as they are; anything else would load an emulated graphics card to show them.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11")
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return std::make_unique<SurfaceCanvas>(window);
}

} // namespace Vantor
