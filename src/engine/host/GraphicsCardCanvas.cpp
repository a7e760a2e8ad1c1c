/*
 * Draws the game through SDL's renderer on a graphics card: pictures become card textures, and a
 * draw list becomes triangles, with one geometry call a batch. `OnGraphicsCard` makes the
 * renderer, turns down an emulated one unless a driver was chosen, records what the card is and
 * hands the renderer to the canvas, which owns it. Textures borrow it, so they must be read while
 * the canvas lives. A frame is cleared, drawn batch by batch in the list's order and presented.
 */
#include "engine/base/DeviceInfo.h"
#include "engine/base/Strings.h"
#include "engine/host/WindowCanvas.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_opengl.h>

namespace Vantor {
namespace {

using OwnedRenderer = std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)>;
using OwnedTexture = std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)>;

OwnedTexture CreateTexture(SDL_Renderer* renderer, SDL_TextureAccess access, int width, int height) {
    OwnedTexture texture(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, access, width, height),
                         SDL_DestroyTexture);
    if (!texture)
        throw std::runtime_error(std::string("The graphics card refused a picture: ") + SDL_GetError());
    return texture;
}

// A pixel holds alpha in its top byte, then red, green and blue: 0x80FF4000 gives red 255, green
// 64, blue 0 and alpha 128.
SDL_Color ToSdl(Pixel pixel) {
    return {Uint8(pixel >> 16), Uint8(pixel >> 8), Uint8(pixel), Uint8(pixel >> 24)};
}

/// Empty when the renderer is not OpenGL.
std::string DriverText(GLenum which) {
    if (!SDL_GL_GetCurrentContext())
        return {};
    // Looked up through SDL at run time, so that this code needs no OpenGL library to link with.
    const auto getString = reinterpret_cast<decltype(&glGetString)>(SDL_GL_GetProcAddress("glGetString"));
    const auto* text = getString ? reinterpret_cast<const char*>(getString(which)) : nullptr;
    return text ? text : "";
}

/// A machine can have a card that its display does not use.
bool IsEmulated() {
    // Both are Mesa's renderers that draw on the processor.
    const std::string name = DriverText(GL_RENDERER);
    return Strings::Contains(name, "llvmpipe") || Strings::Contains(name, "softpipe");
}

void DescribeCard(SDL_Renderer* renderer, DeviceInfo& device) {
    // Zeroed, so that the texture size reads 0 if SDL cannot describe the renderer.
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    device.graphicsDeviceVendor = DriverText(GL_VENDOR);
    device.graphicsDeviceName = DriverText(GL_RENDERER);
    device.graphicsDeviceVersion = DriverText(GL_VERSION);
    device.maxTextureSize = info.max_texture_width;
}

class CardTexture : public CanvasTexture {
public:
    CardTexture(SDL_Renderer* renderer, const Image& image, bool pointFiltered)
        : renderer(renderer), area{0, 0, image.width, image.height},
          texture(CreateTexture(renderer, SDL_TEXTUREACCESS_STATIC, image.width, image.height)) {
        SDL_UpdateTexture(texture.get(), nullptr, image.pixels.data(), image.width * int(sizeof(Pixel)));
        SDL_SetTextureScaleMode(texture.get(), pointFiltered ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    }

    // Draws the part that lies on the texture into a temporary target and reads that back, since
    // SDL reads pixels from a render target and not from a texture. A region wholly outside
    // touches no card memory.
    Image Read(PixelRect region) const override {
        const SDL_Rect wanted{region.x, region.y, region.width, region.height};
        SDL_Rect inside;
        if (!SDL_IntersectRect(&wanted, &area, &inside))
            return {region.width, region.height};

        Image image(inside.w, inside.h);
        const OwnedTexture target = CreateTexture(renderer, SDL_TEXTUREACCESS_TARGET, inside.w, inside.h);
        SDL_SetRenderTarget(renderer, target.get());
        // Copies alpha as stored instead of blending it into the target. It need not be put back,
        // because `Paint` sets the mode for each batch.
        SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_NONE);
        SDL_RenderCopy(renderer, texture.get(), &inside, nullptr);
        SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, image.pixels.data(),
                             image.width * int(sizeof(Pixel)));
        SDL_SetRenderTarget(renderer, nullptr);
        // Back to the size asked for: a region from x = -2, 10 wide, was cut to 8 from x = 0, and
        // is cropped here from -2 at a width of 10.
        return image.Cropped({region.x - inside.x, region.y - inside.y, region.width, region.height});
    }

    SDL_Renderer* const renderer;
    const SDL_Rect area;
    const OwnedTexture texture;
};

class GraphicsCardCanvas : public WindowCanvas {
public:
    explicit GraphicsCardCanvas(OwnedRenderer renderer) : renderer(std::move(renderer)) {}

    std::unique_ptr<CanvasTexture> Adopt(const Image& image, bool pointFiltered) override {
        return std::make_unique<CardTexture>(renderer.get(), image, pointFiltered);
    }

    void Paint(const DrawList& list) override {
        const SDL_Color background = ToSdl(ToPixel(list.background));
        SDL_SetRenderDrawColor(renderer.get(), background.r, background.g, background.b, SDL_ALPHA_OPAQUE);
        SDL_RenderClear(renderer.get());
        for (const DrawList::Batch& batch : list.Batches())
            Paint(batch, list.Quads());
        SDL_RenderPresent(renderer.get());
    }

private:
    void Paint(const DrawList::Batch& batch, const std::vector<DrawList::Quad>& quads) {
        const SDL_BlendMode blend = batch.blend == Blend::Opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
        SDL_Texture* texture = nullptr;
        Vector2 fullSize{1, 1};
        if (batch.texture) {
            // The cast holds as long as the texture handed back for this canvas is one that its
            // `Adopt` made.
            const auto& level = static_cast<CardTexture&>(batch.texture->On(*this, batch.level));
            texture = level.texture.get();
            // Quads give their source in pixels of the full picture, whichever level is drawn: a
            // level 2 texture 64 wide stands for 64 << 2 = 256.
            fullSize = {float(level.area.w << batch.level), float(level.area.h << batch.level)};
            SDL_SetTextureBlendMode(texture, blend);
        }

        vertices.clear();
        indices.clear();
        for (std::size_t i = batch.first; i < batch.first + batch.count; ++i)
            AddTriangles(quads[i], fullSize);

        const SDL_Rect clip{batch.clip.x, batch.clip.y, batch.clip.width, batch.clip.height};
        SDL_RenderSetClipRect(renderer.get(), &clip);
        // Serves batches without a texture; with one, SDL takes the texture's own mode, set above.
        SDL_SetRenderDrawBlendMode(renderer.get(), blend);
        SDL_RenderGeometry(renderer.get(), texture, vertices.data(), int(vertices.size()), indices.data(),
                           int(indices.size()));
    }

    void AddTriangles(const DrawList::Quad& quad, Vector2 fullSize) {
        // Two triangles share the diagonal from corner 0 to corner 2. The indices come before the
        // corners are added, as they count from the present size: with 4 vertices there, they are
        // 4, 5, 6, 4, 6, 7.
        for (const int corner : {0, 1, 2, 0, 2, 3})
            indices.push_back(int(vertices.size()) + corner);
        for (const auto [s, t] : {Vector2{0, 0}, Vector2{1, 0}, Vector2{1, 1}, Vector2{0, 1}}) {
            const Vector2 point = quad.corner + quad.across * s + quad.down * t;
            // SDL wants texture coordinates from 0 to 1. A shifted size can fall short of the
            // picture's: 50 << 1 is 100, so a source edge at 101 would give 1.01 without the
            // clamp.
            const SDL_FPoint texel{std::clamp((quad.source.x + quad.source.width * s) / fullSize.x, 0.f, 1.f),
                                   std::clamp((quad.source.y + quad.source.height * t) / fullSize.y, 0.f, 1.f)};
            vertices.push_back({{point.x, point.y}, ToSdl(quad.tint), texel});
        }
    }

    OwnedRenderer renderer;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

} // namespace

std::unique_ptr<WindowCanvas> WindowCanvas::OnGraphicsCard(SDL_Window* window) {
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    OwnedRenderer renderer(SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC),
                           SDL_DestroyRenderer);
    // A driver chosen by hint is taken even when emulated. Otherwise null tells the caller to
    // paint in software, and the renderer is destroyed on the way out.
    if (!renderer || (IsEmulated() && !SDL_GetHint(SDL_HINT_RENDER_DRIVER)))
        return nullptr;
    DescribeCard(renderer.get(), DeviceInfo::Current());
    return std::make_unique<GraphicsCardCanvas>(std::move(renderer));
}

} // namespace Vantor
