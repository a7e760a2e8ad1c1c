#include "engine/host/WindowCanvas.h"
#include "engine/render/SoftwareCanvas.h"

#include <SDL.h>
#include <utility>

namespace Vantor {
namespace {

class SurfaceCanvas : public WindowCanvas {
public:
    explicit SurfaceCanvas(SDL_Window* window) : window(window), windowId(SDL_GetWindowID(window)) {
        SDL_AddEventWatch(&SurfaceCanvas::Watch, this);
    }
    ~SurfaceCanvas() override { SDL_DelEventWatch(&SurfaceCanvas::Watch, this); }
    SurfaceCanvas(const SurfaceCanvas&) = delete;
    SurfaceCanvas& operator=(const SurfaceCanvas&) = delete;

    std::unique_ptr<CanvasTexture> Adopt(const Image& image, bool pointFiltered) override {
        return software.Adopt(image, pointFiltered);
    }

    void Paint(const DrawList& list) override {
        SDL_Surface* surface = SDL_GetWindowSurface(window);
        if (!surface)
            throw std::runtime_error(std::string("Cannot draw in the window: ") + SDL_GetError());
        const PixelRect whole{0, 0, std::min(list.Width(), surface->w), std::min(list.Height(), surface->h)};
        // A window that changed size or lost what it showed takes the whole picture; otherwise what changed. The
        // surface's address tells nothing: a new one may be given the address of the one just freed.
        const bool fresh = std::exchange(lost, false) || !sent || whole != shownArea;
        sent = false;
        // The canvas's pixels are laid out as XRGB8888: such a surface is painted on in place, any other is given a
        // converted copy of the canvas's picture.
        const bool inPlace = surface->format->format == SDL_PIXELFORMAT_RGB888 && surface->w == list.Width() &&
                             surface->h == list.Height() && surface->pitch % int(sizeof(Pixel)) == 0 &&
                             !SDL_MUSTLOCK(surface);
        if (inPlace)
            software.PaintOn(list, {static_cast<Pixel*>(surface->pixels), surface->pitch / int(sizeof(Pixel))}, fresh);
        else
            software.Paint(list);
        const Image& picture = software.Picture();

        rectangles.clear();
        for (const PixelRect& area : fresh ? std::vector{whole} : software.Repainted()) {
            const int right = std::min(area.x + area.width, whole.width);
            const int bottom = std::min(area.y + area.height, whole.height);
            if (area.x >= right || area.y >= bottom)
                continue;
            if (!inPlace)
                SDL_ConvertPixels(right - area.x, bottom - area.y, SDL_PIXELFORMAT_RGB888,
                                  picture.pixels.data() + std::size_t(area.y) * picture.width + area.x,
                                  picture.width * int(sizeof(Pixel)), surface->format->format,
                                  static_cast<Uint8*>(surface->pixels) + std::ptrdiff_t(area.y) * surface->pitch +
                                      std::ptrdiff_t(area.x) * surface->format->BytesPerPixel,
                                  surface->pitch);
            rectangles.push_back({area.x, area.y, right - area.x, bottom - area.y});
        }
        shownArea = whole;
        sent =
            rectangles.empty() || SDL_UpdateWindowSurfaceRects(window, rectangles.data(), int(rectangles.size())) == 0;
    }

private:
    /// Seen as each event is raised, so that none is missed whoever reads the queue. SDL makes the window a new, blank
    /// surface after any change of size, and the window system forgets what a hidden or covered window showed.
    static int Watch(void* self, SDL_Event* event) {
        auto& canvas = *static_cast<SurfaceCanvas*>(self);
        if (event->type == SDL_WINDOWEVENT && event->window.windowID == canvas.windowId)
            switch (event->window.event) {
            case SDL_WINDOWEVENT_SHOWN:
            case SDL_WINDOWEVENT_EXPOSED:
            case SDL_WINDOWEVENT_RESIZED:
            case SDL_WINDOWEVENT_SIZE_CHANGED:
            case SDL_WINDOWEVENT_MINIMIZED:
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_DISPLAY_CHANGED:
                canvas.lost = true;
                break;
            default:
                break;
            }
        return 0;
    }

    SDL_Window* window;
    Uint32 windowId;
    SoftwareCanvas software;
    PixelRect shownArea;
    bool lost = true;
    /// Whether the window was sent all that the last frame changed: not while a frame is painted, nor after one that
    /// failed or was not taken, which leaves the next to send all of it.
    bool sent = false;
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
