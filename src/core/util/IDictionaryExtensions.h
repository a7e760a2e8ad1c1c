#pragma once

#include "core/storage/StoredValue.h"
#include "engine/base/Log.h"

namespace Vantor {
class Json;
}

/// Lenient getters on a `StoredDictionary`, or an `OrderedMap` of texts or JSON values: a number converts from any
/// width and from text. A missing key gives the default; so does a failed conversion, which is logged as an exception.
namespace Kestrel::Core::IDictionaryExtensions {

/// Throws when the value does not convert.
template <class Result>
Result Convert(const StoredValue& value);
template <>
std::string Convert(const StoredValue& value);
template <>
int Convert(const StoredValue& value);
template <>
std::int64_t Convert(const StoredValue& value);
template <>
bool Convert(const StoredValue& value);

inline const StoredValue& Plain(const StoredValue& value) {
    return value;
}
inline StoredValue Plain(const std::string& text) {
    return text;
}
/// A list or an object becomes its text.
StoredValue Plain(const Json& json);

template <class Result, class Map, class Key>
Result GetConverted(const Map& map, const Key& key, Result result) {
    if (const auto* value = map.Find(key))
        Log::Guarded([&] { result = Convert<Result>(Plain(*value)); });
    return result;
}

std::string GetString(const auto& map, const auto& key, std::string defaultValue) {
    return GetConverted(map, key, std::move(defaultValue));
}

int GetInt(const auto& map, const auto& key, int defaultValue) {
    return GetConverted(map, key, defaultValue);
}

std::int64_t GetLong(const auto& map, const auto& key, std::int64_t defaultValue) {
    return GetConverted(map, key, defaultValue);
}

bool GetBoolean(const auto& map, const auto& key, bool defaultValue) {
    return GetConverted(map, key, defaultValue);
}

} // namespace Kestrel::Core::IDictionaryExtensions
