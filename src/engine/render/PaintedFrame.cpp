#include "engine/render/PaintedFrame.h"

#include "engine/render/Texture.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace Vantor {
namespace {

constexpr int Unmatched = -1;

std::size_t HashOf(const auto& words) {
    std::uint64_t hash = 0x9e3779b97f4a7c15;
    for (const std::uint32_t word : words)
        hash = (hash ^ word) * 0x100000001b3 + (hash >> 29);
    return std::size_t(hash ^ hash >> 32);
}

/// Marks in `kept` which of `sequence` belong to one longest run that rises: those that kept their order among
/// themselves. `ends` and `before` are room to work in.
void InLongestRise(const std::vector<int>& sequence, std::vector<std::size_t>& ends, std::vector<std::size_t>& before,
                   std::vector<bool>& kept) {
    ends.clear(); // of the best run of each length, by position in `sequence`
    before.resize(sequence.size());
    for (std::size_t i = 0; i < sequence.size(); ++i) {
        const auto place = std::lower_bound(ends.begin(), ends.end(), sequence[i],
                                            [&](std::size_t end, int value) { return sequence[end] < value; });
        before[i] = place == ends.begin() ? i : *(place - 1);
        if (place == ends.end())
            ends.push_back(i);
        else
            *place = i;
    }
    kept.assign(sequence.size(), false);
    if (ends.empty())
        return;
    for (std::size_t i = ends.back();; i = before[i]) {
        kept[i] = true;
        if (before[i] == i)
            break;
    }
}

} // namespace

void PaintedFrame::Clear() {
    entries.clear();
    parts.clear();
    textures.clear();
    lastBatch = nullptr;
}

void PaintedFrame::Add(const DrawList::Quad& quad, const DrawList::Batch& batch, Box box, std::span<const Box> parts) {
    if (&batch != lastBatch) {
        textures.push_back(batch.texture);
        lastBatch = &batch;
    }
    const auto bits = [](float value) { return std::bit_cast<std::uint32_t>(value); };
    const auto address = std::uintptr_t(batch.texture.get());
    Entry& entry = entries.emplace_back();
    entry.key = {bits(quad.corner.x), bits(quad.corner.y), bits(quad.across.x), bits(quad.across.y), bits(quad.down.x),
                 bits(quad.down.y), bits(quad.source.x), bits(quad.source.y), bits(quad.source.width),
                 bits(quad.source.height), quad.tint, std::uint32_t(batch.level), std::uint32_t(batch.blend),
                 std::uint32_t(batch.clip.x), std::uint32_t(batch.clip.y), std::uint32_t(batch.clip.width),
                 std::uint32_t(batch.clip.height), std::uint32_t(address), std::uint32_t(std::uint64_t(address) >> 32),
                 // A texture written again keeps its address.
                 batch.texture ? std::uint32_t(batch.texture->UploadCount()) : 0};
    entry.hash = HashOf(entry.key);
    entry.box = box;
    entry.texture = std::uint32_t(textures.size() - 1);
    entry.firstPart = std::uint32_t(this->parts.size());
    entry.partCount = std::uint32_t(parts.size());
    this->parts.insert(this->parts.end(), parts.begin(), parts.end());
}

void PaintedFrame::Changed(const Entry& entry, const std::function<void(const Box&)>& changed) const {
    if (entry.partCount == 0)
        return changed(entry.box);
    for (std::uint32_t i = entry.firstPart; i < entry.firstPart + entry.partCount; ++i)
        changed(parts[i]);
}

void PaintedFrame::Match(const PaintedFrame& next) const {
    matches.assign(next.entries.size(), Unmatched);
    if (entries.empty())
        return;

    // Open addressing on the hash, one slot for each key; entries with the same key are chained behind the first.
    const std::size_t size = std::bit_ceil(entries.size() * 2);
    slots.assign(size, Unmatched);
    sameKey.assign(entries.size(), Unmatched);
    untaken.assign(entries.size(), Unmatched);
    lastOfKey.assign(entries.size(), Unmatched);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Entry& entry = entries[i];
        const bool hasTexture = entry.key[17] != 0 || entry.key[18] != 0;
        if (hasTexture && textures[entry.texture].expired())
            continue;
        for (std::size_t slot = entry.hash & (size - 1);; slot = (slot + 1) & (size - 1)) {
            const int first = slots[slot];
            if (first == Unmatched) {
                slots[slot] = untaken[i] = lastOfKey[i] = int(i);
                break;
            }
            if (entries[std::size_t(first)].key == entry.key) {
                sameKey[std::size_t(lastOfKey[std::size_t(first)])] = int(i);
                lastOfKey[std::size_t(first)] = int(i);
                break;
            }
        }
    }

    // Taken in order, so that equal quads pair off first with first.
    for (std::size_t i = 0; i < next.entries.size(); ++i) {
        const Entry& entry = next.entries[i];
        for (std::size_t slot = entry.hash & (size - 1); slots[slot] != Unmatched; slot = (slot + 1) & (size - 1)) {
            const auto first = std::size_t(slots[slot]);
            if (entries[first].key != entry.key)
                continue;
            if (const int taken = untaken[first]; taken != Unmatched) {
                matches[i] = taken;
                untaken[first] = sameKey[std::size_t(taken)];
            }
            break;
        }
    }
}

void PaintedFrame::Compare(const PaintedFrame& next, const std::function<void(const Box&)>& changed) const {
    Match(next);
    stays.assign(entries.size(), false);
    order.clear(); // of the matched, where they were
    matchedAt.clear();
    for (std::size_t i = 0; i < matches.size(); ++i) {
        if (matches[i] == Unmatched) {
            next.Changed(next.entries[i], changed);
            continue;
        }
        stays[std::size_t(matches[i])] = true;
        order.push_back(matches[i]);
        matchedAt.push_back(i);
    }
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (!stays[i])
            Changed(entries[i], changed);
    // A quad that changed places with another may now cover it where it was covered: of each such pair, one is out
    // of the longest run that kept its order.
    InLongestRise(order, ends, before, kept);
    for (std::size_t i = 0; i < order.size(); ++i)
        if (!kept[i])
            next.Changed(next.entries[matchedAt[i]], changed);
}

} // namespace Vantor
