#pragma once

#include "core/storage/StorageLifecycle.h"
#include "core/storage/StoredForward.h"
#include "engine/scene/Component.h"

#include <optional>

namespace KestrelEngine {

/// Implemented by the components whose state a `Serializing` on the same object keeps.
class ISerializingListener {
public:
    /// Only when something is stored under the key.
    virtual void OnDeserialize(const StoredDictionary& /*values*/) {}
    /// After every read, also when nothing was stored.
    virtual void OnDeserialized() {}
    /// `values` is the live entry of the tree: fill it in place.
    virtual void OnSerialize(StoredDictionary& /*values*/) {}
    virtual void OnSerialized() {}

protected:
    ~ISerializingListener() = default;
};

/// Binds the state of its scene object to one root key of a storage tree. It reads once, at its first frame or before
/// the first write, and writes when its owner asks. A write asked for during a read, or the reverse, follows it.
class Serializing : public Component {
public:
    KestrelEngine::StorageLifecycle StorageLifecycle = KestrelEngine::StorageLifecycle::Game;
    std::string StorageKey;

    void OnFirstFrame() override;

    /// Into the tree; the disk gets it with the next save.
    void Serialize();
    void Deserialize();
    /// For an object that is new, so that nothing stored can be its own.
    void SkipFirstRead() { started = true; }
    /// Replaces the stored state and reads it in.
    void Import(const StoredDictionary& values);
    void Delete();
    /// Moves the stored state, over whatever the new key holds.
    void Rename(const std::string& newKey);

    /// The live entry that a write would fill now, for a listener that keeps it up to date in place between whole
    /// writes. None while a read or write is under way, before the first read, and when nothing is stored.
    std::optional<StoredDictionary> Entry() const;

    /// { "a" => "1", "b" => "2" }
    static std::string DictToString(const StoredDictionary& dictionary);

private:
    StoredDictionary Root() const;
    /// Warns when there is none.
    bool HasKeyFor(const std::string& activity) const;

    bool started = false;
    bool isDeserializing = false;
    bool isSerializing = false;
    bool pendingSerialize = false;
    bool pendingDeserialize = false;
};

} // namespace KestrelEngine
