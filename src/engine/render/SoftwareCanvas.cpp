#include "engine/render/SoftwareCanvas.h"

#include "engine/render/PaintCrew.h"
#include "engine/render/PixelSpans.h"
#include "engine/render/Texture.h"

#include <array>
#include <atomic>
#include <functional>
#include <mutex>
#include <span>
#include <thread>
#include <utility>

namespace Vantor {
namespace {

// Rows that one thread paints at a time: few enough to stay in its cache. With the tile width, the grain of what is
// painted again: a third of a car, so that a car's move paints little of the ground around it.
constexpr int BandHeight = 8;
constexpr int TileWidth = 8;
constexpr unsigned MostThreads = 4;
// A turned quad's box of fewer pixels is marked whole.
constexpr int SmallestFootprinted = 32 * 32;
// A repaint of less than this share of the picture is painted by the calling thread alone: shared out it would end
// sooner but cost more of the processor, the threads waiting on each other and on memory.
constexpr int SharedFromOneIn = 6;

/// With its edge repeated all round, so that filtering needs no checks.
class SoftwareTexture : public CanvasTexture {
public:
    SoftwareTexture(const Image& image, bool pointFiltered)
        : bordered(image.Cropped({-1, -1, image.width + 2, image.height + 2})), pointFiltered(pointFiltered) {}

    Image Read(PixelRect region) const override {
        return bordered.Cropped({region.x + 1, region.y + 1, region.width, region.height});
    }

    /// Whether any of the texels that a pixel at this texel mixes may be seen, block by block of texels: most of a
    /// turned quad's box is often see-through, and a block tells that for many pixels at one look.
    bool MaySeeAround(int x, int y) const {
        std::call_once(blocksMade, [this] { MakeBlocks(); });
        return blocks[std::size_t(y / Block) * std::size_t(blocksAcross) + std::size_t(x / Block)];
    }

    const Image bordered;
    const bool pointFiltered;

private:
    static constexpr int Block = 4;

    /// A block holds whether any texel in it, or in the column to its right or the row below it, is not transparent.
    void MakeBlocks() const {
        blocksAcross = (bordered.width + Block - 1) / Block;
        const int blocksDown = (bordered.height + Block - 1) / Block;
        blocks.assign(std::size_t(blocksAcross) * std::size_t(blocksDown), false);
        for (int y = 0; y < bordered.height; ++y)
            for (int x = 0; x < bordered.width; ++x) {
                if (bordered.At(x, y) >> 24 == 0)
                    continue;
                // The blocks of the texels whose pixels mix this one in: it, the one to its left and those above.
                for (const int row : {y / Block, (y - 1) / Block})
                    for (const int column : {x / Block, (x - 1) / Block})
                        if (row >= 0 && column >= 0)
                            blocks[std::size_t(row) * std::size_t(blocksAcross) + std::size_t(column)] = true;
            }
    }

    mutable std::once_flag blocksMade;
    mutable int blocksAcross = 0;
    mutable std::vector<bool> blocks;
};

/// The first pixel whose centre is at or after `edge`, kept within `low` and `high`.
int FirstPixel(float edge, int low, int high) {
    const float limited = std::clamp(edge - 0.5f, float(low), float(high));
    const int whole = int(limited);
    return whole + (float(whole) < limited);
}

/// Columns from `from` to `to`, excluded, of one band that are to be painted again.
struct Run {
    int from;
    int to;
};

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

    PaintedFrame::Box Box() const { return {left, top, right, bottom}; }

    /// Within the rows and the runs of columns only. Each pixel comes out as in a whole repaint: the walk through
    /// the texture is that of the whole row, whatever part of it is painted.
    void Paint(SoftwareCanvas::Target picture, int fromRow, int toRow, std::span<const Run> runs) const {
        // Only the runs that reach into its columns.
        const auto first = std::ranges::partition_point(runs, [&](const Run& run) { return run.to <= left; });
        const auto end = std::partition_point(first, runs.end(), [&](const Run& run) { return run.from < right; });
        if (first == end)
            return;
        runs = {first, end};
        for (int y = std::max(top, fromRow); y < std::min(bottom, toRow); ++y) {
            const auto [from, to] = upright ? std::pair(left, right) : Crossing(float(y) + 0.5f);
            if (from >= to)
                continue;
            std::optional<PixelSpans::Walk> walk;
            for (const Run& run : runs) {
                const int start = std::max(from, run.from), end = std::min(to, run.to);
                if (start >= end)
                    continue;
                if (!texture) {
                    PixelSpans::Fill(&picture.At(start, y), end - start, quad->tint, blend);
                    continue;
                }
                if (!walk)
                    walk = WalkAlong(y, from, to - from);
                PixelSpans::Copy(&picture.At(start, y), end - start, Skipped(*walk, start - from), quad->tint, blend);
            }
        }
    }

    /// Whether the box alone tells closely enough where it paints: a turned quad's corners lie outside its shape,
    /// though in a small one's few tiles that is not worth the finding.
    bool FillsItsBox() const { return upright || (right - left) * (bottom - top) < SmallestFootprinted; }

    /// Boxes of whole tiles that together hold every pixel that `Paint` can change: those within its slanted edges
    /// whose texels are not all transparent, since a transparent texel leaves a blended pixel as it was. `marked` is
    /// room to work in.
    void Footprint(std::vector<PaintedFrame::Box>& parts, std::vector<bool>& marked) const {
        if (left >= right || top >= bottom)
            return;
        const int firstColumn = left / TileWidth, columns = (right - 1) / TileWidth - firstColumn + 1;
        const bool seeThrough = texture && blend == Blend::Alpha;
        const Image* texels = texture ? &texture->bordered : nullptr;
        for (int bandTop = top - top % BandHeight; bandTop < bottom; bandTop += BandHeight) {
            marked.assign(std::size_t(columns), false);
            for (int y = std::max(top, bandTop); y < std::min(bottom, bandTop + BandHeight); ++y) {
                const auto [from, to] = Crossing(float(y) + 0.5f);
                if (from >= to)
                    continue;
                if (!seeThrough) {
                    std::fill(marked.begin() + (from / TileWidth - firstColumn),
                              marked.begin() + ((to - 1) / TileWidth - firstColumn + 1), true);
                    continue;
                }
                // The texels that `PixelSpans::Copy` reads for each pixel, the one at the walk and those to its
                // right and below.
                const PixelSpans::Walk walk = WalkAlong(y, from, to - from);
                const int pitch = texels->width;
                for (int x = from; x < to;) {
                    const auto column = std::size_t(x / TileWidth - firstColumn);
                    const int tileEnd = std::min(to, (x / TileWidth + 1) * TileWidth);
                    for (; x < tileEnd && !marked[column]; ++x) {
                        const int step = x - from;
                        const int texelX = (walk.x + step * walk.stepX) >> 16,
                                  texelY = (walk.y + step * walk.stepY) >> 16;
                        if (!texture->MaySeeAround(texelX, texelY))
                            continue;
                        const Pixel* texel = texels->pixels.data() + texelX + std::ptrdiff_t(texelY) * pitch;
                        if ((texel[0] | texel[1] | texel[pitch] | texel[pitch + 1]) >> 24 != 0)
                            marked[column] = true;
                    }
                    x = tileEnd;
                }
            }
            const int bandBottom = std::min(bandTop + BandHeight, bottom);
            for (int column = 0; column < columns;) {
                if (!marked[std::size_t(column)]) {
                    ++column;
                    continue;
                }
                const int start = column;
                while (column < columns && marked[std::size_t(column)])
                    ++column;
                parts.push_back({std::max(left, (firstColumn + start) * TileWidth), std::max(top, bandTop),
                                 std::min(right, (firstColumn + column) * TileWidth), bandBottom});
            }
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

    static PixelSpans::Walk Skipped(PixelSpans::Walk walk, int pixels) {
        walk.x += pixels * walk.stepX;
        walk.y += pixels * walk.stepY;
        return walk;
    }

    const DrawList::Quad* quad;
    const SoftwareTexture* texture;
    Blend blend;
    bool upright;
    int left, right, top, bottom;
    // In texels
    Vector2 atCorner, perColumn, perRow;
};

/// The quads up to `split` go to `lower`, the others to `upper`.
void Prepare(const DrawList& list, Canvas& canvas, std::size_t split, PaintedFrame& lower, PaintedFrame& upper,
             std::vector<Shape>& shapes, std::vector<PaintedFrame::Box>& parts, std::vector<bool>& marked) {
    shapes.clear();
    shapes.reserve(list.Quads().size());
    lower.Clear();
    upper.Clear();
    for (const DrawList::Batch& batch : list.Batches()) {
        const CanvasTexture* texture = batch.texture ? &batch.texture->On(canvas, batch.level) : nullptr;
        for (std::size_t i = batch.first; i < batch.first + batch.count; ++i) {
            const Shape& shape =
                shapes.emplace_back(list.Quads()[i], batch, static_cast<const SoftwareTexture*>(texture));
            parts.clear();
            if (!shape.FillsItsBox()) {
                shape.Footprint(parts, marked);
                // Nothing visible: one empty part, since no parts would stand for the whole box.
                if (parts.empty())
                    parts.push_back({});
            }
            (i < split ? lower : upper).Add(list.Quads()[i], batch, shape.Box(), parts);
        }
    }
}

/// Just after the last quad that covers the whole screen, as a popup's shade does, or 0. What lies beneath it is
/// kept in a layer of its own, so that what moves above it is painted again over that layer alone.
std::size_t LayerSplit(const DrawList& list) {
    const auto& batches = list.Batches();
    for (auto batch = batches.rbegin(); batch != batches.rend(); ++batch) {
        const PixelRect& clip = batch->clip;
        if (clip.x > 0 || clip.y > 0 || clip.x + clip.width < list.Width() || clip.y + clip.height < list.Height())
            continue;
        for (std::size_t i = batch->first + batch->count; i-- > batch->first;) {
            const Rect box = list.Quads()[i].Box();
            if (box.x <= 0 && box.y <= 0 && box.Max().x >= float(list.Width()) && box.Max().y >= float(list.Height()))
                return i + 1;
        }
    }
    return 0;
}

/// The picture cut into tiles of `TileWidth` by `BandHeight` pixels, each marked when it is to be painted again.
class Tiles {
public:
    /// Unmarked, for a picture of that size.
    void Reset(int width, int height) {
        this->width = width;
        this->height = height;
        columns = (width + TileWidth - 1) / TileWidth;
        rows = (height + BandHeight - 1) / BandHeight;
        marked.assign(std::size_t(columns) * std::size_t(rows), false);
        count = -1;
    }

    void MarkAll() {
        std::fill(marked.begin(), marked.end(), true);
        count = -1;
    }

    void Mark(const PaintedFrame::Box& box) {
        const int left = std::max(box.left, 0), right = std::min(box.right, width);
        const int top = std::max(box.top, 0), bottom = std::min(box.bottom, height);
        if (left >= right || top >= bottom)
            return;
        for (int row = top / BandHeight; row <= (bottom - 1) / BandHeight; ++row)
            std::fill_n(marked.begin() + std::ptrdiff_t(row) * columns + left / TileWidth,
                        (right - 1) / TileWidth - left / TileWidth + 1, true);
        count = -1;
    }

    /// The marked tiles of a band in runs, from the left, in `runs`.
    void Runs(int band, std::vector<Run>& runs) const {
        runs.clear();
        const auto row = marked.begin() + std::ptrdiff_t(band) * columns;
        for (int column = 0; column < columns; ++column) {
            if (!row[column])
                continue;
            const int from = column * TileWidth, to = std::min(from + TileWidth, width);
            if (!runs.empty() && runs.back().to == from)
                runs.back().to = to;
            else
                runs.push_back({from, to});
        }
    }

    int Count() {
        if (count < 0)
            count = int(std::count(marked.begin(), marked.end(), true));
        return count;
    }

    int Rows() const { return rows; }
    int Total() const { return columns * rows; }

private:
    int columns = 0;
    int rows = 0;
    int width = 0;
    int height = 0;
    int count = -1;
    std::vector<bool> marked;
};

/// The runs of all bands as rectangles, those of the same columns in bands one below the other joined.
void Rectangles(const std::vector<std::vector<Run>>& runs, int bands, int height, std::vector<PixelRect>& rectangles,
                std::vector<std::size_t>& open, std::vector<std::size_t>& nextOpen) {
    rectangles.clear();
    open.clear();
    for (std::size_t band = 0; band < std::size_t(bands); ++band) {
        const int top = int(band) * BandHeight, bottom = std::min(top + BandHeight, height);
        nextOpen.clear();
        for (const Run& run : runs[band]) {
            const auto above = std::ranges::find_if(open, [&](std::size_t index) {
                return rectangles[index].x == run.from && rectangles[index].width == run.to - run.from;
            });
            if (above != open.end()) {
                rectangles[*above].height = bottom - rectangles[*above].y;
                nextOpen.push_back(*above);
            } else {
                nextOpen.push_back(rectangles.size());
                rectangles.push_back({run.from, top, run.to - run.from, bottom - top});
            }
        }
        std::swap(open, nextOpen);
    }
}

} // namespace

/// What every band of a frame is painted with.
struct SoftwareCanvas::Painting {
    Target picture;
    /// The layer beneath the last quad that covers the whole screen.
    Target below;
    /// The first of the shapes above that layer.
    std::size_t split;
    Pixel background;
    int height;
};

/// What a frame works in, kept so that a frame allocates nothing once it has grown to the picture.
struct SoftwareCanvas::Scratch {
    std::vector<Shape> shapes;
    std::vector<PaintedFrame::Box> parts;
    std::vector<bool> marked;
    // `lowerTiles`: where the layer beneath is painted again; `tiles`: where the picture is, over that layer.
    Tiles lowerTiles, tiles;
    std::vector<std::vector<Run>> runs, lowerRuns;
    // Each band visits only the shapes that reach into it, in their order.
    std::vector<std::vector<std::uint32_t>> inBand;
    std::vector<std::size_t> open, nextOpen;

    /// Cuts each band's marked tiles into runs, gives the runs as rectangles in `repainted`, and lists in each band
    /// that has runs the shapes that reach into it.
    void PlanBands(int height, std::vector<PixelRect>& repainted) {
        const int bands = tiles.Rows();
        if (runs.size() < std::size_t(bands)) {
            runs.resize(std::size_t(bands));
            lowerRuns.resize(std::size_t(bands));
            inBand.resize(std::size_t(bands));
        }
        for (int band = 0; band < bands; ++band) {
            tiles.Runs(band, runs[std::size_t(band)]);
            lowerTiles.Runs(band, lowerRuns[std::size_t(band)]);
            inBand[std::size_t(band)].clear();
        }
        Rectangles(runs, bands, height, repainted, open, nextOpen);

        for (std::size_t i = 0; i < shapes.size(); ++i) {
            const PaintedFrame::Box box = shapes[i].Box();
            if (box.left >= box.right || box.top >= box.bottom)
                continue;
            for (int band = std::max(box.top, 0) / BandHeight; band < bands && band * BandHeight < box.bottom; ++band)
                if (!runs[std::size_t(band)].empty())
                    inBand[std::size_t(band)].push_back(std::uint32_t(i));
        }
    }

    /// One band's runs: the layer beneath first, where it changed, then the picture, from that layer up.
    void PaintBand(int band, const Painting& painting) const {
        const std::span<const Run> bandRuns = runs[std::size_t(band)], bandLowerRuns = lowerRuns[std::size_t(band)];
        if (bandRuns.empty())
            return;
        const int top = band * BandHeight, bottom = std::min(top + BandHeight, painting.height);
        const std::vector<std::uint32_t>& visited = inBand[std::size_t(band)];
        const auto firstUpper = std::ranges::lower_bound(visited, std::uint32_t(painting.split));
        const Target &below = painting.below, &picture = painting.picture;
        if (!bandLowerRuns.empty()) {
            for (const Run& run : bandLowerRuns)
                for (int y = top; y < bottom; ++y)
                    PixelSpans::Fill(&below.At(run.from, y), run.to - run.from, painting.background, Blend::Opaque);
            for (auto index = visited.begin(); index != firstUpper; ++index)
                shapes[*index].Paint(below, top, bottom, bandLowerRuns);
        }
        for (const Run& run : bandRuns)
            for (int y = top; y < bottom; ++y)
                std::copy_n(&below.At(run.from, y), run.to - run.from, &picture.At(run.from, y));
        for (auto index = firstUpper; index != visited.end(); ++index)
            shapes[*index].Paint(picture, top, bottom, bandRuns);
    }
};

SoftwareCanvas::SoftwareCanvas() = default;

SoftwareCanvas::~SoftwareCanvas() = default;

std::unique_ptr<CanvasTexture> SoftwareCanvas::Adopt(const Image& image, bool pointFiltered) {
    return std::make_unique<SoftwareTexture>(image, pointFiltered);
}

void SoftwareCanvas::Paint(const DrawList& list) {
    if (picture.width != list.Width() || picture.height != list.Height())
        picture = Image(list.Width(), list.Height());
    PaintFrame(list, {picture.pixels.data(), picture.width}, true, false);
}

void SoftwareCanvas::PaintOn(const DrawList& list, Target target, bool whole) {
    PaintFrame(list, target, false, whole);
}

void SoftwareCanvas::PaintFrame(const DrawList& list, Target target, bool onPicture, bool whole) {
    // Nothing is taken as shown until this frame is painted: should any of it fail, the next frame paints all.
    const std::optional<Shown> last = std::exchange(shown, std::nullopt);
    const bool resized = FitTo(list.Width(), list.Height());
    if (!scratch)
        scratch = std::make_unique<Scratch>();
    const std::size_t split = LayerSplit(list);
    Prepare(list, *this, split, nextLower, nextUpper, scratch->shapes, scratch->parts, scratch->marked);
    const Pixel background = ToPixel(list.background);
    const bool layerKept = last && !resized && last->background == background;
    MarkChanges(layerKept, layerKept && !whole && last->onPicture == onPicture);
    scratch->PlanBands(height, repainted);
    PaintBands({target, {beneath.pixels.data(), beneath.width}, split, background, height});
    std::swap(lastLower, nextLower);
    std::swap(lastUpper, nextUpper);
    shown = Shown{onPicture, background};
}

bool SoftwareCanvas::FitTo(int newWidth, int newHeight) {
    if (width == newWidth && height == newHeight)
        return false;
    width = newWidth;
    height = newHeight;
    beneath = Image(width, height);
    return true;
}

void SoftwareCanvas::MarkChanges(bool layerKept, bool pictureKept) {
    Tiles &lowerTiles = scratch->lowerTiles, &tiles = scratch->tiles;
    lowerTiles.Reset(width, height);
    tiles.Reset(width, height);
    if (!layerKept) {
        lowerTiles.MarkAll();
        tiles.MarkAll();
        return;
    }
    lastLower.Compare(nextLower, [&](const PaintedFrame::Box& box) {
        lowerTiles.Mark(box);
        tiles.Mark(box);
    });
    if (pictureKept)
        lastUpper.Compare(nextUpper, [&](const PaintedFrame::Box& box) { tiles.Mark(box); });
    else
        tiles.MarkAll();
}

void SoftwareCanvas::PaintBands(const Painting& painting) {
    Tiles& tiles = scratch->tiles;
    const int bands = tiles.Rows();
    std::atomic<int> nextBand = 0;
    const std::function<void()> share = [&] {
        for (int band; (band = nextBand.fetch_add(1)) < bands;)
            scratch->PaintBand(band, painting);
    };
    if (tiles.Count() * SharedFromOneIn < tiles.Total())
        return share();
    if (!crew)
        crew = std::make_unique<PaintCrew>(std::clamp(std::thread::hardware_concurrency(), 1u, MostThreads) - 1);
    crew->Together(share);
}

} // namespace Vantor
