#include "engine/host/WindowCanvas.h"
#include "engine/render/DrawList.h"
#include "engine/render/SoftwareCanvas.h"
#include "engine/render/Texture.h"

#include <SDL.h>
#include <cstddef>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <utility>

namespace Vantor {
namespace {

constexpr int Width = 64, Height = 48;

/// A window of SDL's own, with no display behind it, whose surface a test can read.
class SurfaceCanvasTest : public ::testing::Test {
protected:
    SurfaceCanvasTest() {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            ADD_FAILURE() << SDL_GetError();
        window = SDL_CreateWindow("test", 0, 0, Width, Height, SDL_WINDOW_RESIZABLE);
        canvas = WindowCanvas::InSoftware(window);
        list.Reset(Width, Height);
    }
    ~SurfaceCanvasTest() override {
        canvas.reset();
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    /// How many of the picture's pixels the window's surface does not show in `color`.
    int Unlike(SDL_Color color) const {
        SDL_Surface* surface = SDL_GetWindowSurface(window);
        int unlike = 0;
        for (int y = 0; y < Height; ++y)
            for (int x = 0; x < Width; ++x) {
                Uint32 pixel = 0;
                SDL_memcpy(&pixel,
                           static_cast<const Uint8*>(surface->pixels) + std::ptrdiff_t(y) * surface->pitch +
                               std::ptrdiff_t(x) * surface->format->BytesPerPixel,
                           surface->format->BytesPerPixel);
                SDL_Color seen{};
                SDL_GetRGB(pixel, surface->format, &seen.r, &seen.g, &seen.b);
                unlike += seen.r != color.r || seen.g != color.g || seen.b != color.b;
            }
        return unlike;
    }

    /// Whether the window's surface shows the top left of `picture`, exactly.
    bool Shows(const Image& picture) const {
        SDL_Surface* surface = SDL_GetWindowSurface(window);
        for (int y = 0; y < picture.height; ++y)
            for (int x = 0; x < picture.width; ++x) {
                Uint32 pixel = 0;
                SDL_memcpy(&pixel,
                           static_cast<const Uint8*>(surface->pixels) + std::ptrdiff_t(y) * surface->pitch +
                               std::ptrdiff_t(x) * surface->format->BytesPerPixel,
                           surface->format->BytesPerPixel);
                Uint8 r = 0, g = 0, b = 0;
                SDL_GetRGB(pixel, surface->format, &r, &g, &b);
                if (Pixel(0xff000000 | r << 16 | g << 8 | b) != picture.At(x, y))
                    return false;
            }
        return true;
    }

    SDL_Window* window = nullptr;
    std::unique_ptr<WindowCanvas> canvas;
    DrawList list;
};

TEST_F(SurfaceCanvasTest, AfterAChangeOfSizeOrALostPictureTheWindowIsSentAllOfItAgain) {
    list.background = {1, 0, 0, 1};
    canvas->Paint(list);
    ASSERT_EQ(Unlike({255, 0, 0, 255}), 0);

    // Each leaves the surface blank while nothing in the picture changes, so that only what changed would be sent.
    // SDL's new surface may take the freed one's address.
    const struct {
        const char* name;
        std::function<void()> apply;
    } cases[] = {
        {"a larger window", [&] { SDL_SetWindowSize(window, Width * 2, Height * 2); }},
        {"back to the first size", [&] { SDL_SetWindowSize(window, Width, Height); }},
        {"larger and back between two frames",
         [&] {
             SDL_SetWindowSize(window, Width * 2, Height * 2);
             SDL_SetWindowSize(window, Width, Height);
         }},
        {"full screen", [&] { SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP); }},
        {"a window again", [&] { SDL_SetWindowFullscreen(window, 0); }},
        {"a picture lost while hidden",
         [&] {
             SDL_HideWindow(window);
             SDL_FillRect(SDL_GetWindowSurface(window), nullptr, 0);
             SDL_ShowWindow(window);
         }},
        {"a picture lost while covered",
         [&] {
             SDL_FillRect(SDL_GetWindowSurface(window), nullptr, 0);
             SDL_Event exposed{};
             exposed.window = {SDL_WINDOWEVENT, 0, SDL_GetWindowID(window), SDL_WINDOWEVENT_EXPOSED};
             SDL_PushEvent(&exposed);
         }},
    };
    for (const auto& change : cases) {
        SCOPED_TRACE(change.name);
        change.apply();
        canvas->Paint(list);
        EXPECT_EQ(Unlike({255, 0, 0, 255}), 0);
    }
}

TEST_F(SurfaceCanvasTest, AnUntouchedWindowIsSentOnlyWhatChanged) {
    list.background = {1, 0, 0, 1};
    canvas->Paint(list);
    // Drawn over behind the canvas's back: a whole picture sent again would paint it out.
    SDL_FillRect(SDL_GetWindowSurface(window), nullptr, 0);
    canvas->Paint(list);
    EXPECT_EQ(Unlike({255, 0, 0, 255}), Width * Height);
}

TEST_F(SurfaceCanvasTest, AfterAFrameThatFailedTheWindowIsSentAllOfTheNext) {
    list.background = {1, 0, 0, 1};
    canvas->Paint(list);
    // A new, blank surface, then a frame that fails as it is prepared: its texture's pixels fail the first time.
    SDL_SetWindowSize(window, Width * 2, Height * 2);
    SDL_SetWindowSize(window, Width, Height);
    bool fails = true;
    const auto texture = Texture::Deferred(4, 4, [&] {
        if (std::exchange(fails, false))
            throw std::runtime_error("pixels");
        return Image(4, 4, 0xff00ff00);
    });
    list.Add(texture, {0, 0, 4, 4}, {8, 8, 4, 4});
    EXPECT_THROW(canvas->Paint(list), std::runtime_error);

    canvas->Paint(list);
    SoftwareCanvas whole;
    whole.Paint(list);
    EXPECT_TRUE(Shows(whole.Picture()));
}

TEST_F(SurfaceCanvasTest, EachFrameShowsWhatAWholeRepaintGives) {
    // Painted on the window's own pixels while it has the picture's size, and on a copy while it has not.
    const struct {
        const char* name;
        int windowWidth;
        float x;
    } frames[] = {
        {"first", Width, 3},
        {"moved", Width, 10.5f},
        {"moved again", Width, 30.25f},
        {"a wider window", Width + 16, 30.25f},
        {"moved in the wider window", Width + 16, 12},
        {"back to the picture's width", Width, 12},
        {"moved once more", Width, 40.5f},
    };
    for (const auto& frame : frames) {
        SCOPED_TRACE(frame.name);
        int shownWidth = 0, shownHeight = 0;
        SDL_GetWindowSize(window, &shownWidth, &shownHeight);
        if (shownWidth != frame.windowWidth)
            SDL_SetWindowSize(window, frame.windowWidth, Height);
        list.Reset(Width, Height);
        list.background = {0.2f, 0.4f, 0.6f, 1};
        list.Fill({frame.x, 10, 13, 9}, {1, 0.5f, 0, 0.7f});
        canvas->Paint(list);
        SoftwareCanvas whole;
        whole.Paint(list);
        EXPECT_TRUE(Shows(whole.Picture()));
    }
}

} // namespace
} // namespace Vantor
