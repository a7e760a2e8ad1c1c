#include "online/request/ClientRecord.h"

#include "core/storage/StoredCheck.h"
#include "core/storage/StoredValue.h"
#include "platform/KeyStore.h"

namespace Kestrel::Cloud {

void ClientRecord::CheckStored(StoredCheck& check, const StoredDictionary& root, const std::string& storageKey,
                               std::initializer_list<const char*> keys) {
    const std::optional<StoredDictionary> values = check.Expect<StoredDictionary>(root, storageKey);
    if (!values)
        return;
    for (const char* key : keys)
        check.Expect<std::string>(*values, key);
}

StoredDictionary ClientRecord::Values() const {
    return Storage::Get(lifecycle).Root().GetOrAddDictionary(storageKey);
}

void ClientRecord::Set(const std::string& key, StoredValue value) {
    Values().Set(key, std::move(value));
}

std::string ClientRecord::Text(const std::string& key) const {
    StoredDictionary values = Values();
    if (!values.Contains(key))
        values.Set(key, "");
    return values.Get(key, "");
}

std::string ClientRecord::Credential(const std::string& key) const {
    return KeyStore::Unprotect(Text(key));
}

void ClientRecord::SetCredential(const std::string& key, const std::string& secret) {
    Set(key, KeyStore::Protect(secret));
}

} // namespace Kestrel::Cloud
