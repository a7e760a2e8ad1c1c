#pragma once

#include "core/storage/Storage.h"
#include "core/storage/StoredForward.h"

#include <initializer_list>

namespace Kestrel::Cloud {

/// An online client's dictionary in a storage tree. It is looked up at each use, so it follows a new game.
class ClientRecord {
public:
    ClientRecord(StorageLifecycle lifecycle, std::string storageKey)
        : lifecycle(lifecycle), storageKey(std::move(storageKey)) {}

    /// That the record under `storageKey`, if any, is a dictionary, and that its `keys` are texts: what `Text` and
    /// `Credential` read.
    static void CheckStored(StoredCheck& check, const StoredDictionary& root, const std::string& storageKey,
                            std::initializer_list<const char*> keys);

    StoredDictionary Values() const;

    /// A missing text is stored as empty.
    std::string Text(const std::string& key) const;
    void Set(const std::string& key, StoredValue value);

    /// Kept encrypted. A plain one from an older save is still read.
    std::string Credential(const std::string& key) const;
    void SetCredential(const std::string& key, const std::string& secret);

private:
    StorageLifecycle lifecycle;
    std::string storageKey;
};

} // namespace Kestrel::Cloud
