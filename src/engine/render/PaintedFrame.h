#pragma once

#include "engine/render/DrawList.h"

#include <array>
#include <functional>
#include <memory>
#include <span>

namespace Vantor {

/// The quads of one painted frame, each with all that decides its pixels, so that the next frame can find where its
/// picture may differ and repaint only there.
class PaintedFrame {
public:
    /// The pixels from `left` to `right` and from `top` to `bottom`, those ends excluded.
    struct Box {
        int left;
        int top;
        int right;
        int bottom;
    };

    void Clear();
    /// In the order of painting. `box` holds every pixel that the quad can touch; `parts`, where given, hold them
    /// more closely, as a turned quad's visible texels do.
    void Add(const DrawList::Quad& quad, const DrawList::Batch& batch, Box box, std::span<const Box> parts = {});

    /// Calls `changed` with boxes that together hold every pixel whose quads, or their order, differ between this
    /// frame and `next`. Outside them, both frames paint the same, given the same background.
    void Compare(const PaintedFrame& next, const std::function<void(const Box&)>& changed) const;

private:
    static constexpr std::size_t KeyWords = 20;
    using Key = std::array<std::uint32_t, KeyWords>;

    struct Entry {
        Key key;
        std::size_t hash;
        Box box;
        std::uint32_t texture;   // in `textures`
        std::uint32_t firstPart; // in `parts`, with `partCount`; none: the whole box
        std::uint32_t partCount;
    };

    void Changed(const Entry& entry, const std::function<void(const Box&)>& changed) const;

    /// For each of `next`'s entries, the one of this frame that paints exactly the same, or -1, in `matches`.
    void Match(const PaintedFrame& next) const;

    std::vector<Entry> entries;
    std::vector<Box> parts;
    /// One for each batch, to tell which have gone since: the address of one that has gone may now be another's.
    std::vector<std::weak_ptr<const Texture>> textures;
    const DrawList::Batch* lastBatch = nullptr;

    // Kept from one comparison to the next, so that a frame allocates nothing once the lists have grown.
    mutable std::vector<int> matches, slots, sameKey, untaken, lastOfKey, order;
    mutable std::vector<std::size_t> matchedAt, ends, before;
    mutable std::vector<bool> stays, kept;
};

} // namespace Vantor
