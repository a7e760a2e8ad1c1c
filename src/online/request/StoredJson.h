#pragma once

#include "core/storage/StoredForward.h"
#include "engine/base/Json.h"

/// Dictionaries of plain values on their way to and from a server.
namespace Kestrel::Cloud::StoredJson {

/// None when it holds a record or a number that is not finite, or is nested too deeply to be read back.
std::optional<Json> TryWrite(const StoredDictionary& dictionary);
/// Every number becomes a `double`. Anything but an object gives an empty dictionary.
StoredDictionary Read(const Json& object);

} // namespace Kestrel::Cloud::StoredJson
