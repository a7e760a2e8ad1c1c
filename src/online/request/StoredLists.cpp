/*
 * Looks up and edits lists of texts held in stored dictionaries. Lists and dictionaries passed by
 * value are handles to shared content, so edits made here reach the caller's own.
 */
#include "online/request/StoredLists.h"
#include "core/storage/StoredValue.h"

#include <algorithm>

namespace Kestrel::Cloud::StoredLists {

StoredList GetOrAdd(StoredDictionary dictionary, const std::string& key) {
    StoredList list;
    // The list added is the one returned, so what a caller appends lands in the dictionary.
    if (!dictionary.Read(key, list))
        dictionary.Set(key, list);
    return list;
}

std::vector<std::string> Texts(const StoredList& list) {
    std::vector<std::string> texts;
    for (const StoredValue& entry : list)
        if (const auto text = entry.TryAs<std::string>())
            texts.push_back(*text);
    return texts;
}

bool Contains(const StoredList& list, const std::string& text) {
    return std::find(list.begin(), list.end(), StoredValue(text)) != list.end();
}

void RemoveFirst(StoredList list, const std::string& text) {
    auto& entries = list.Items();
    if (const auto entry = std::find(entries.begin(), entries.end(), StoredValue(text)); entry != entries.end())
        entries.erase(entry);
}

// Duplicates go too: removing "a" from a, b, a leaves b, where RemoveFirst leaves b, a.
void RemoveAll(StoredList list, const std::vector<std::string>& texts) {
    for (const std::string& text : texts)
        std::erase(list.Items(), StoredValue(text));
}

} // namespace Kestrel::Cloud::StoredLists
