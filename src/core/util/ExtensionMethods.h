#pragma once

#include "core/storage/StoredValue.h"
#include "core/util/EnumerableExtensions.h"

namespace Kestrel::Core {

template <class Sequence, class Converter>
auto UtilConvertAll(const Sequence& input, Converter converter) {
    return EnumerableExtensions::Select(input, converter);
}

namespace ArrayListExtensions {

/// Null becomes the default `T`; an item of another kind throws `InvalidCastError`.
template <class T, SequenceKind Kind>
std::vector<T> ToList(const StoredSequence<Kind>& untyped) {
    return UtilConvertAll(untyped, [](const StoredValue& item) { return item.IsNull() ? T() : item.As<T>(); });
}

} // namespace ArrayListExtensions

namespace ExtensionMethods {

/// In place.
template <class T>
void Shuffle(std::vector<T>& list) {
    for (int count = int(list.size()); count > 1; --count)
        std::swap(list[Random::Range(0, count)], list[count - 1]);
}

} // namespace ExtensionMethods
} // namespace Kestrel::Core
