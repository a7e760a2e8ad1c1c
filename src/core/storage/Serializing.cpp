/*
 * Passes an object's state between its listeners and the dictionary held under `StorageKey` in the
 * storage root. Writing and reading exclude each other: a call for one while the other is sending
 * only sets a pending flag, which the running one honours at its end. The first write reads before
 * it sends, and so sets `started`.
 */
#include "core/storage/Serializing.h"

#include "core/storage/Storage.h"
#include "core/storage/StoredValue.h"
#include "engine/scene/SceneObject.h"

namespace KestrelEngine {

void Serializing::OnFirstFrame() {
    if (!started)
        Deserialize();
}

void Serializing::Serialize() {
    if (isDeserializing) {
        pendingSerialize = true;
        return;
    }
    if (HasKeyFor("Serializing")) {
        // State that was never read must not be overwritten.
        if (!started)
            Deserialize();
        StoredDictionary target = Root().GetOrAddDictionary(StorageKey);
        // The previous value is put back rather than false, so a nested call does not end the
        // outer one's guard.
        const bool wasSerializing = std::exchange(isSerializing, true);
        Object().Send(&ISerializingListener::OnSerialize, target);
        Object().Send(&ISerializingListener::OnSerialized);
        isSerializing = wasSerializing;
    }
    if (std::exchange(pendingDeserialize, false))
        Deserialize();
}

void Serializing::Deserialize() {
    if (isSerializing) {
        pendingDeserialize = true;
        return;
    }
    started = true;
    if (HasKeyFor("Deserializing")) {
        const auto stored = Root().TryGet<StoredDictionary>(StorageKey);
        const bool wasDeserializing = std::exchange(isDeserializing, true);
        // Without an entry, listeners still get `OnDeserialized`, but no `OnDeserialize`.
        if (stored)
            Object().Send(&ISerializingListener::OnDeserialize, *stored);
        Object().Send(&ISerializingListener::OnDeserialized);
        isDeserializing = wasDeserializing;
    }
    // In a nested call `isDeserializing` is still true here, so `Serialize` just sets the flag
    // again and the outermost call does the writing.
    if (std::exchange(pendingSerialize, false))
        Serialize();
}

void Serializing::Import(const StoredDictionary& values) {
    if (!HasKeyFor("Importing"))
        return;
    Root().Set(StorageKey, values);
    Deserialize();
}

void Serializing::Delete() {
    if (!StorageKey.empty())
        Root().Remove(StorageKey);
}

void Serializing::Rename(const std::string& newKey) {
    StoredDictionary state;
    if (!StorageKey.empty())
        Root().Read(StorageKey, state);
    // `Delete` goes by the current `StorageKey`, so it must come after the read and before the key
    // changes.
    Delete();
    StorageKey = newKey;
    Root().Set(newKey, state);
}

std::optional<StoredDictionary> Serializing::Entry() const {
    // During either pass the entry may be half written or half read.
    if (!started || isDeserializing || isSerializing || StorageKey.empty())
        return std::nullopt;
    return Root().TryGet<StoredDictionary>(StorageKey);
}

std::string Serializing::DictToString(const StoredDictionary& dictionary) {
    std::string text;
    // Entries "a" and "b" whose values print as 1 and 2 give { "a" => "1", "b" => "2" }.
    for (const auto& [key, value] : dictionary)
        text += (text.empty() ? "{ \"" : ", \"") + key + "\" => \"" + value.ToString() + "\"";
    return text + " }";
}

StoredDictionary Serializing::Root() const {
    return Storage::Get(StorageLifecycle).Root();
}

bool Serializing::HasKeyFor(const std::string& activity) const {
    if (StorageKey.empty())
        Log::Warning(activity + " with empty StorageKey in " + Object().name + ".");
    return !StorageKey.empty();
}

} // namespace KestrelEngine
