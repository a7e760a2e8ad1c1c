#include "engine/host/WindowCanvas.h"
#include "engine/render/SoftwareCanvas.h"

#include <SDL.h>
#include <utility>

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
        const PixelRect whole{0, 0, std::min(picture.width, surface->w), std::min(picture.height, surface->h)};
        // A new surface, or a window that lost what it showed, takes the whole picture; otherwise what changed.
        const bool fresh = std::exchange(lost, false) || surface != shown || whole != shownArea;
        shown = surface;
        shownArea = whole;

        rectangles.clear();
        for (const PixelRect& area : fresh ? std::vector{whole} : software.Repainted()) {
            const int right = std::min(area.x + area.width, whole.width);
            const int bottom = std::min(area.y + area.height, whole.height);
            if (area.x >= right || area.y >= bottom)
                continue;
            SDL_ConvertPixels(right - area.x, bottom - area.y, SDL_PIXELFORMAT_RGB888,
                              picture.pixels.data() + std::size_t(area.y) * picture.width + area.x,
                              picture.width * int(sizeof(Pixel)), surface->format->format,
                              static_cast<Uint8*>(surface->pixels) + std::ptrdiff_t(area.y) * surface->pitch +
                                  std::ptrdiff_t(area.x) * surface->format->BytesPerPixel,
                              surface->pitch);
            rectangles.push_back({area.x, area.y, right - area.x, bottom - area.y});
        }
        if (!rectangles.empty())
            SDL_UpdateWindowSurfaceRects(window, rectangles.data(), int(rectangles.size()));
    }

    void Lost() override { lost = true; }

private:
    SDL_Window* window;
    SoftwareCanvas software;
    SDL_Surface* shown = nullptr;
    PixelRect shownArea;
    bool lost = true;
    std::vector<SDL_Rect> rectangles;
};

} // namespace

std::unique_ptr<WindowCanvas> WindowCanvas::InSoftware(SDL_Window* window) {
    // X11 takes the pixels as they are; anything else would load an emulated graphics card to show them.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11")
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return std::make_unique<SurfaceCanvas>(window);
}

} // namespace Vantor
