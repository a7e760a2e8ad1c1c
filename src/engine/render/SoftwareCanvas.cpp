#include "engine/render/SoftwareCanvas.h"

#include "engine/render/PixelSpans.h"
#include "engine/render/Texture.h"

#include <array>
#include <atomic>
#include <thread>

namespace Vantor {
namespace {

// Rows that one thread paints at a time: few enough to stay in its cache.
constexpr int BandHeight = 48;
constexpr unsigned MostThreads = 4;

/// With its edge repeated all round, so that filtering needs no checks.
class SoftwareTexture : public CanvasTexture {
public:
    SoftwareTexture(const Image& image, bool pointFiltered)
        : bordered(image.Cropped({-1, -1, image.width + 2, image.height + 2})), pointFiltered(pointFiltered) {}

    Image Read(PixelRect region) const override {
        return bordered.Cropped({region.x + 1, region.y + 1, region.width, region.height});
    }

    const Image bordered;
    const bool pointFiltered;
};

/// The first pixel whose centre is at or after `edge`, kept within `low` and `high`.
int FirstPixel(float edge, int low, int high) {
    const float limited = std::clamp(edge - 0.5f, float(low), float(high));
    const int whole = int(limited);
    return whole + (float(whole) < limited);
}

/// A quad made ready to be painted row by row.
class Shape {
public:
    Shape(const DrawList::Quad& quad, const DrawList::Batch& batch, const SoftwareTexture* texture)
        : quad(&quad), texture(texture), blend(batch.blend), upright(quad.across.y == 0 && quad.down.x == 0) {
        const Rect box = quad.Box();
        const PixelRect& clip = batch.clip;
        left = FirstPixel(box.x, clip.x, clip.x + clip.width);
        right = FirstPixel(box.Max().x, clip.x, clip.x + clip.width);
        top = FirstPixel(box.y, clip.y, clip.y + clip.height);
        bottom = FirstPixel(box.Max().y, clip.y, clip.y + clip.height);
        if (!texture)
            return;

        const float scale = 1 / float(1 << batch.level);
        const Vector2 size = quad.source.Size() * (scale / quad.Area());
        perColumn = {quad.down.y * size.x, -quad.across.y * size.y};
        perRow = {-quad.down.x * size.x, quad.across.x * size.y};
        // One texel for the border, less the half to a texel's centre where neighbours are mixed.
        const float shift = texture->pointFiltered ? 1 : 0.5f;
        atCorner = quad.source.Min() * scale + Vector2{shift, shift};
    }

    void Paint(Image& picture, int fromRow, int toRow) const {
        for (int y = std::max(top, fromRow); y < std::min(bottom, toRow); ++y) {
            const auto [from, to] = upright ? std::pair(left, right) : Crossing(float(y) + 0.5f);
            if (from >= to)
                continue;
            if (texture)
                PixelSpans::Copy(&picture.At(from, y), to - from, WalkAlong(y, from, to - from), quad->tint, blend);
            else
                PixelSpans::Fill(&picture.At(from, y), to - from, quad->tint, blend);
        }
    }

private:
    /// The columns that a slanted quad covers at a height.
    std::pair<int, int> Crossing(float y) const {
        const Vector2 start = quad->corner;
        const std::array corners{start, start + quad->across, start + quad->across + quad->down, start + quad->down};
        int from = right, to = left;
        for (std::size_t i = 0; i < corners.size(); ++i) {
            Vector2 upper = corners[i], lower = corners[(i + 1) % corners.size()];
            if (upper.y > lower.y)
                std::swap(upper, lower);
            if (y < upper.y || y >= lower.y)
                continue;
            const int x = FirstPixel(upper.x + (lower.x - upper.x) * (y - upper.y) / (lower.y - upper.y), left, right);
            from = std::min(from, x);
            to = std::max(to, x);
        }
        return {from, to};
    }

    PixelSpans::Walk WalkAlong(int y, int x, int count) const {
        const Image& texels = texture->bordered;
        const Vector2 offset = Vector2{float(x) + 0.5f, float(y) + 0.5f} - quad->corner;
        const Vector2 first = atCorner + perColumn * offset.x + perRow * offset.y;
        const Vector2 last = first + perColumn * float(count - 1);
        // Both ends are kept inside the texture, and so is every step between them.
        const auto fixed = [](float position, int side) {
            return int(std::max(0.f, std::min(position, float(side) - 1.01f)) * PixelSpans::Walk::One);
        };
        const int startX = fixed(first.x, texels.width), startY = fixed(first.y, texels.height);
        const int steps = std::max(count - 1, 1);
        return {&texels,
                texture->pointFiltered,
                startX,
                startY,
                (fixed(last.x, texels.width) - startX) / steps,
                upright ? 0 : (fixed(last.y, texels.height) - startY) / steps};
    }

    const DrawList::Quad* quad;
    const SoftwareTexture* texture;
    Blend blend;
    bool upright;
    int left, right, top, bottom;
    // In texels
    Vector2 atCorner, perColumn, perRow;
};

std::vector<Shape> Prepare(const DrawList& list, Canvas& canvas) {
    std::vector<Shape> shapes;
    shapes.reserve(list.Quads().size());
    for (const DrawList::Batch& batch : list.Batches()) {
        const CanvasTexture* texture = batch.texture ? &batch.texture->On(canvas, batch.level) : nullptr;
        for (std::size_t i = batch.first; i < batch.first + batch.count; ++i)
            shapes.emplace_back(list.Quads()[i], batch, static_cast<const SoftwareTexture*>(texture));
    }
    return shapes;
}

} // namespace

std::unique_ptr<CanvasTexture> SoftwareCanvas::Adopt(const Image& image, bool pointFiltered) {
    return std::make_unique<SoftwareTexture>(image, pointFiltered);
}

void SoftwareCanvas::Paint(const DrawList& list) {
    if (picture.width != list.Width() || picture.height != list.Height())
        picture = Image(list.Width(), list.Height());

    const std::vector<Shape> shapes = Prepare(list, *this);
    std::atomic<int> nextRow = 0;
    const auto paintBands = [&] {
        for (int top; (top = nextRow.fetch_add(BandHeight)) < picture.height;) {
            const int bottom = std::min(top + BandHeight, picture.height);
            PixelSpans::Fill(&picture.At(0, top), (bottom - top) * picture.width, ToPixel(list.background),
                             Blend::Opaque);
            for (const Shape& shape : shapes)
                shape.Paint(picture, top, bottom);
        }
    };

    std::vector<std::jthread> others;
    while (others.size() + 1 < std::min(std::thread::hardware_concurrency(), MostThreads))
        others.emplace_back(paintBands);
    paintBands();
}

} // namespace Vantor
