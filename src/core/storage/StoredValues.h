#pragma once

#include "core/storage/IStorable.h"
#include "core/storage/StoredForward.h"
#include "engine/base/Bytes.h"
#include <memory>

#include <iosfwd>

/// Whole values copied, or carried as text.
namespace KestrelEngine::StoredValues {

/// Known when compiling: what cannot be stored cannot even be put into a tree.
template <class T>
constexpr bool VerifyType(const T&) {
    return std::constructible_from<StoredValue, T>;
}

/// Deep copies.
StoredValue CloneObject(const StoredValue& value);
StoredDictionary CloneDictionary(const StoredDictionary& dictionary);
StoredList CloneList(const StoredList& list);
StoredArray CloneArray(const StoredArray& array);
/// Throws `SaveFormat::FormatError` for a class that is not registered.
std::shared_ptr<IStorable> CloneIStorable(const IStorable& record);

/// The save-file encoding as Base64, and back.
std::string DictToString(const StoredDictionary& dictionary);
StoredDictionary StringToDict(const std::string& text);

Bytes ReadFully(std::istream& stream);

} // namespace KestrelEngine::StoredValues
