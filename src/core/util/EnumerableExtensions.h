#pragma once

#include "core/Namespaces.h"
#include "engine/base/Random.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <vector>

/// Operations on sequences. Unless said otherwise they give a new list and leave their input alone.
namespace Kestrel::Core::EnumerableExtensions {

template <class Sequence>
using ItemOf = std::iter_value_t<decltype(std::declval<const Sequence&>().begin())>;

template <class Sequence>
std::vector<ItemOf<Sequence>> ToList(const Sequence& source) {
    return {source.begin(), source.end()};
}

template <class Sequence, class Selector>
auto Select(const Sequence& source, Selector selector) {
    std::vector<std::decay_t<std::invoke_result_t<Selector&, const ItemOf<Sequence>&>>> results;
    for (const auto& item : source)
        results.push_back(std::invoke(selector, item));
    return results;
}

/// For pointers to items that have a `Clone`.
template <class Sequence>
auto Clone(const Sequence& source) {
    return Select(source, [](const auto& item) { return item->Clone(); });
}

template <class Sequence, class Predicate>
std::vector<ItemOf<Sequence>> Where(const Sequence& source, Predicate predicate) {
    std::vector<ItemOf<Sequence>> matches;
    std::copy_if(source.begin(), source.end(), std::back_inserter(matches), predicate);
    return matches;
}

template <class Sequence, class Other>
std::vector<ItemOf<Sequence>> Except(const Sequence& input, const Other& other) {
    return Where(input, [&](const auto& item) { return std::find(other.begin(), other.end(), item) == other.end(); });
}

/// The item type's default (null, for pointers) when none matches.
template <class Sequence, class Predicate>
ItemOf<Sequence> First(const Sequence& source, Predicate predicate) {
    const auto found = std::find_if(source.begin(), source.end(), predicate);
    return found == source.end() ? ItemOf<Sequence>() : *found;
}

/// The first of equal items wins. Throws `std::logic_error` for an empty sequence.
template <class Sequence, class Selector>
ItemOf<Sequence> MinOrMaxObject(const Sequence& source, Selector selector, bool findMin) {
    const auto keys = Select(source, selector);
    if (keys.empty())
        throw std::logic_error("Sequence is empty.");
    const auto best = findMin ? std::min_element(keys.begin(), keys.end()) : std::max_element(keys.begin(), keys.end());
    return *std::next(source.begin(), best - keys.begin());
}

/// The item type's default when the sequence is empty.
template <class Sequence>
ItemOf<Sequence> PickRandom(const Sequence& source) {
    const int count = int(std::distance(source.begin(), source.end()));
    return count == 0 ? ItemOf<Sequence>() : *std::next(source.begin(), Random::Range(0, count));
}

/// Changes the map: removes the pairs for which `predicate(key, value)` holds.
template <class Map, class Predicate>
void RemoveAll(Map& map, Predicate predicate) {
    for (const auto& key : map.Keys())
        if (predicate(key, *map.Find(key)))
            map.Remove(key);
}

} // namespace Kestrel::Core::EnumerableExtensions
