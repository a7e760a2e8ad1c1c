#pragma once

#include "core/storage/StoredForward.h"
#include <string_view>
#include <vector>

/// The lists of names and ids that the online clients keep.
namespace Kestrel::Cloud::StoredLists {

/// The list under the key; an empty one takes the place of anything else.
StoredList GetOrAdd(StoredDictionary dictionary, const std::string& key);
/// Entries of other kinds are left out.
std::vector<std::string> Texts(const StoredList& list);
bool Contains(const StoredList& list, const std::string& text);
void RemoveFirst(StoredList list, const std::string& text);
void RemoveAll(StoredList list, const std::vector<std::string>& texts);

} // namespace Kestrel::Cloud::StoredLists
