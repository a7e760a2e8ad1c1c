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

/// Which of `sequence` belong to one longest run that rises: those that kept their order among themselves.
std::vector<bool> InLongestRise(const std::vector<int>& sequence) {
    std::vector<std::size_t> ends; // of the best run of each length, by position in `sequence`
    std::vector<std::size_t> before(sequence.size());
    for (std::size_t i = 0; i < sequence.size(); ++i) {
        const auto place = std::lower_bound(ends.begin(), ends.end(), sequence[i],
                                            [&](std::size_t end, int value) { return sequence[end] < value; });
        before[i] = place == ends.begin() ? i : *(place - 1);
        if (place == ends.end())
            ends.push_back(i);
        else
            *place = i;
    }
    std::vector<bool> kept(sequence.size());
    if (ends.empty())
        return kept;
    for (std::size_t i = ends.back();; i = before[i]) {
        kept[i] = true;
        if (before[i] == i)
            break;
    }
    return kept;
}

} // namespace

void PaintedFrame::Clear() {
    entries.clear();
    textures.clear();
    lastBatch = nullptr;
}

void PaintedFrame::Add(const DrawList::Quad& quad, const DrawList::Batch& batch, Box box) {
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
}

std::vector<int> PaintedFrame::Match(const PaintedFrame& next) const {
    std::vector<int> matches(next.entries.size(), Unmatched);
    if (entries.empty())
        return matches;

    // Open addressing on the hash, one slot for each key; entries with the same key are chained behind the first.
    const std::size_t size = std::bit_ceil(entries.size() * 2);
    std::vector<int> slots(size, Unmatched), sameKey(entries.size(), Unmatched), untaken(entries.size(), Unmatched),
        lastOfKey(entries.size(), Unmatched);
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
    return matches;
}

void PaintedFrame::Compare(const PaintedFrame& next, const std::function<void(const Box&)>& changed) const {
    const std::vector<int> matches = Match(next);
    std::vector<bool> stays(entries.size());
    std::vector<int> order; // of the matched, where they were
    std::vector<std::size_t> matchedAt;
    for (std::size_t i = 0; i < matches.size(); ++i) {
        if (matches[i] == Unmatched) {
            changed(next.entries[i].box);
            continue;
        }
        stays[std::size_t(matches[i])] = true;
        order.push_back(matches[i]);
        matchedAt.push_back(i);
    }
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (!stays[i])
            changed(entries[i].box);
    // A quad that changed places with another may now cover it where it was covered: of each such pair, one is out
    // of the longest run that kept its order.
    const std::vector<bool> kept = InLongestRise(order);
    for (std::size_t i = 0; i < order.size(); ++i)
        if (!kept[i])
            changed(next.entries[matchedAt[i]].box);
}

} // namespace Vantor
