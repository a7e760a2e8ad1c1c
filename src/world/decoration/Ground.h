#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "world/decoration/GroundPainter.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>

namespace KestrelEngine {

/// Draws the island and the sea as one opaque layer. Its object stands on the grid's top corner.
///
/// The picture is painted in square chunks, at the level of detail that the zoom needs, and only what was seen lately
/// is kept. A frame paints a few chunks at most and shows another level in place of those still missing. Nothing is
/// loaded or painted until the ground is first drawn.
class Ground : public Renderer {
public:
    static constexpr int ChunksPerFrame = 6;
    /// Kept beyond those in and around the view.
    static constexpr std::size_t SpareChunks = 64;

    /// Tells a change of the bought land by a new number.
    using LandVersion = std::function<std::uint64_t()>;

    /// `isUnlocked` is asked about every cell of the grid before the first drawing, and again before a drawing
    /// whenever `landVersion` answers another number than the time before.
    Ground(int sizeU, int sizeV, BoughtLand::Test isUnlocked, LandVersion landVersion);

    /// The sea has no end.
    Rect LocalBounds() const override;
    void Draw(DrawList& list) override;

    std::size_t CachedChunks() const { return chunks.size(); }
    /// Since it was created.
    int PaintedChunks() const { return paintedChunks; }

private:
    struct Key {
        GroundPatch Patch() const;
        Key Coarser() const { return {level + 1, x >> 1, y >> 1}; }
        auto operator<=>(const Key&) const = default;

        int level;
        int x;
        int y;
    };

    struct Chunk {
        std::shared_ptr<Texture> texture;
        std::int64_t lastNeeded = 0;
        /// Land was bought since it was painted.
        bool outdated = false;
    };

    /// The chunks that cover `area` and a ring around it, from the middle outwards, in place of what `keys` held.
    static void Cover(const Rect& area, int level, int ring, std::vector<Key>& keys);

    void NoticePurchases();
    /// Paints those that are missing or outdated while the budget lasts.
    void Prepare(const std::vector<Key>& keys, int& budget);
    void Paint(Key key);
    void Show(DrawList& list, Key key);
    bool ShowFiner(DrawList& list, Key key);
    /// The part of `source` that lies over `key`.
    void ShowFrom(DrawList& list, Key key, Key source);
    void Evict(std::size_t capacity);

    BoughtLand::Test isUnlocked;
    LandVersion landVersion;
    std::optional<std::uint64_t> seenLandVersion;
    BoughtLand bought;
    std::optional<GroundPainter> painter;
    std::map<Key, Chunk> chunks;
    std::optional<std::int64_t> lastDrawnFrame;
    std::int64_t drawings = 0;
    int paintedChunks = 0;
    /// Those of the last drawing, kept so that a frame needs no new lists.
    std::vector<Key> visible, nearby;
};

} // namespace KestrelEngine
