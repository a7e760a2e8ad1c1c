#pragma once

#include "core/crypto/HmacSha256.h"
#include "core/util/IDictionaryExtensions.h"

// The online client hashes and converts exactly as the core library does.
namespace Kestrel::Cloud {

using Core::Crypto::HmacSha256;
using Core::Crypto::Sha256;

namespace IDictionaryExtensions {

using namespace Core::IDictionaryExtensions;

template <class Map, class Value>
Value Get(const Map& map, const std::string& key, Value defaultValue) {
    const auto* value = map.Find(key);
    return value ? Value(*value) : std::move(defaultValue);
}

/// `predicate(key, value)` sees the dictionary unchanged.
template <class Map, class Predicate>
void RemoveAll(Map& map, Predicate predicate) {
    std::vector<std::string> doomed;
    for (const auto& [key, value] : map)
        if (predicate(key, value))
            doomed.push_back(key);
    for (const std::string& key : doomed)
        map.Remove(key);
}

} // namespace IDictionaryExtensions
} // namespace Kestrel::Cloud
