/*
 * Draws the ground from a cache of painted chunks. Each drawing first takes in land changes, picks
 * a level of detail, and lists the chunks in view and around it; it then paints within a budget,
 * shows what it has, and evicts the surplus. The counter `drawings` ties these steps together:
 * chunks are stamped with it when needed, and the oldest stamps are evicted first.
 */
#include "world/decoration/Ground.h"

#include "engine/base/Math.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

#include <utility>

namespace KestrelEngine {
namespace {

constexpr int ChunkSide = 128;
// Each texture repeats its neighbours' edge, so that filtering shows no seam.
constexpr int Apron = 1;
constexpr int CoarsestLevel = GroundPatch::Levels - 1;
// A chunk is enlarged this much at most before the next finer level is used.
constexpr float MostEnlargement = 1.2f;
constexpr float SeaExtent = 20000;

// Level 0 is the finest. The search starts at the coarsest and stops at the first level that needs
// no more than the permitted enlargement, or at 0.
int LevelFor(float screenPixelsPerUnit) {
    int level = CoarsestLevel;
    while (level > 0 && screenPixelsPerUnit > GroundPatch::PixelsPerUnit(level) * MostEnlargement)
        --level;
    return level;
}

} // namespace

GroundPatch Ground::Key::Patch() const {
    return {level, {x * ChunkSide, y * ChunkSide, ChunkSide, ChunkSide}};
}

Ground::Ground(int sizeU, int sizeV, BoughtLand::Test isUnlocked, LandVersion landVersion)
    : isUnlocked(std::move(isUnlocked)), landVersion(std::move(landVersion)), bought(sizeU, sizeV) {}

Rect Ground::LocalBounds() const {
    return {-SeaExtent, -SeaExtent, 2 * SeaExtent, 2 * SeaExtent};
}

void Ground::Draw(DrawList& list) {
    if (!painter)
        painter.emplace();
    // Must come before `drawings` goes up: until then, a stamp equal to the counter marks a chunk
    // that the previous drawing used.
    NoticePurchases();
    ++drawings;

    Rect view = list.VisibleArea();
    view.x -= Object().Position().x;
    view.y -= Object().Position().y;
    view = view.Intersection(LocalBounds());
    const int level = LevelFor(list.View().xAxis.Length());
    Cover(view, level, 0, visible);
    Cover(view, level, 1, nearby);

    // Only a moving picture can stutter: one that follows no other is painted whole.
    const bool follows = lastDrawnFrame == Time::FrameCount() - 1;
    lastDrawnFrame = Time::FrameCount();
    int budget = follows ? ChunksPerFrame : int(visible.size());
    Prepare(visible, budget);
    // What the visible chunks left over is halved for the surroundings: if 2 of 6 were spent, 2
    // more may be painted there.
    budget = follows ? budget / 2 : 0;
    Prepare(nearby, budget);

    for (const Key key : visible)
        Show(list, key);
    Evict(nearby.size() + SpareChunks);
}

void Ground::Cover(const Rect& area, int level, int ring, std::vector<Key>& keys) {
    const float perUnit = GroundPatch::PixelsPerUnit(level) / ChunkSide;
    const auto index = [perUnit](float units) { return Math::FloorToInt(units * perUnit); };
    const int left = index(area.x) - ring, right = index(area.Max().x) + ring;
    // Chunk rows count downwards while the area's y grows upwards, so its upper edge gives the
    // first row.
    const int top = index(-area.Max().y) - ring, bottom = index(-area.y) + ring;

    keys.clear();
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            keys.push_back({level, x, y});
    // Distances are doubled to stay whole: for columns 0 to 3, columns 1 and 2 score 1 and the
    // outer ones 3. The order decides which chunks get the budget first.
    std::ranges::stable_sort(
        keys, {}, [&](Key key) { return std::abs(2 * key.x - left - right) + std::abs(2 * key.y - top - bottom); });
}

void Ground::NoticePurchases() {
    const std::uint64_t version = landVersion();
    if (std::exchange(seenLandVersion, version) == version)
        return;
    const std::optional<Rect> changed = bought.Update(isUnlocked);
    if (!changed)
        return;
    const Vector2 reach{GroundPlants::Reach, GroundPlants::Reach};
    const Rect affected = Rect::Between(changed->Min() - reach, changed->Max() + reach);
    // Keeps a mark from an earlier change whose repainting is still due.
    for (auto& [key, chunk] : chunks)
        chunk.outdated |= key.Patch().Area().Overlaps(affected);
    // Those on show stay until they are painted again; the others would bring the old look back later.
    std::erase_if(chunks,
                  [&](const auto& entry) { return entry.second.outdated && entry.second.lastNeeded < drawings; });
}

void Ground::Prepare(const std::vector<Key>& keys, int& budget) {
    for (const Key key : keys) {
        const auto found = chunks.find(key);
        // Stamped even when the budget is spent, so that eviction spares the chunks still wanted.
        if (found != chunks.end())
            found->second.lastNeeded = drawings;
        if (budget > 0 && (found == chunks.end() || found->second.outdated)) {
            --budget;
            Paint(key);
        }
    }
}

void Ground::Paint(Key key) {
    const PixelRect inner = key.Patch().pixels;
    const PixelRect outer{inner.x - Apron, inner.y - Apron, inner.width + 2 * Apron, inner.height + 2 * Apron};
    // Replacing the whole entry also clears `outdated`. The texture measures 130 pixels a side:
    // 128 and the apron on both sides.
    chunks[key] = {Texture::FromImage(painter->Paint({key.level, outer}, bought)), drawings};
    ++paintedChunks;
}

// Prefers the chunk itself, then its four finer quarters, then the nearest coarser one. If none
// exists, it paints the coarsest outside the budget, and neighbouring keys can then share it.
void Ground::Show(DrawList& list, Key key) {
    if (!chunks.contains(key) && ShowFiner(list, key))
        return;
    Key source = key;
    while (!chunks.contains(source) && source.level < CoarsestLevel)
        source = source.Coarser();
    if (!chunks.contains(source))
        Paint(source);
    ShowFrom(list, key, source);
}

bool Ground::ShowFiner(DrawList& list, Key key) {
    const int level = key.level - 1, x = 2 * key.x, y = 2 * key.y;
    const Key quarters[] = {{level, x, y}, {level, x + 1, y}, {level, x, y + 1}, {level, x + 1, y + 1}};
    // For a chunk of level 0 the quarters would be level -1, which is not cached, so this fails as
    // it should.
    if (!std::ranges::all_of(quarters, [&](Key quarter) { return chunks.contains(quarter); }))
        return false;
    for (const Key quarter : quarters)
        ShowFrom(list, quarter, quarter);
    return true;
}

void Ground::ShowFrom(DrawList& list, Key key, Key source) {
    Chunk& chunk = chunks.at(source);
    chunk.lastNeeded = drawings;
    // Two levels coarser means 4 parts of 32 pixels a side. Key column 5 under source column 1 is
    // part 5 - 4 = 1, which starts at pixel 1 + 32 = 33.
    const int parts = 1 << (source.level - key.level), side = ChunkSide / parts;
    const PixelRect part{Apron + (key.x - source.x * parts) * side, Apron + (key.y - source.y * parts) * side, side,
                         side};
    list.Add(chunk.texture, part.ToRect(), key.Patch().Area(), Object().ToWorld(), {}, Blend::Opaque);
}

void Ground::Evict(std::size_t capacity) {
    while (chunks.size() > capacity) {
        const auto oldest =
            std::ranges::min_element(chunks, {}, [](const auto& entry) { return entry.second.lastNeeded; });
        // If even the oldest was needed in this drawing, they all were, and the cache may stay
        // above its capacity.
        if (oldest->second.lastNeeded == drawings)
            return;
        chunks.erase(oldest);
    }
}

} // namespace KestrelEngine
