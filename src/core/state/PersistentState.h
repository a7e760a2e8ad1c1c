#pragma once

#include "core/storage/StorageLifecycle.h"
#include "core/storage/StoredContainers.h"
#include "engine/base/Event.h"

#include <functional>

namespace KestrelEngine {

/// The workings of `StatefulSingleton` and `AbstractState`: a record under one root key, made of free values that
/// announce their changes and of fields that are copied into the tree whenever it is read or saved.
class PersistentState {
public:
    static constexpr char DictionaryKey[] = "dictionary";
    static constexpr char FieldsKey[] = "fields";

    /// The free values of the record under `storageKey`, when the record is whole enough to read them.
    static std::optional<StoredDictionary> CheckRecord(StoredCheck& check, const StoredDictionary& root,
                                                       const std::string& storageKey);

    /// Key, old value, new value.
    using ValueChangedHandler = Action<const std::string&, const StoredValue&, const StoredValue&>;
    using AnyValueChangedHandler = Action<>;

    /// The live dictionary of the free values.
    StoredDictionary Persistent();

    /// Null for a missing key.
    StoredValue GetValue(const std::string& key);
    /// The default stands in only for a missing key, not for a stored null.
    virtual StoredValue GetValue(const std::string& key, const StoredValue& defaultValue);
    /// Typed, like `StoredDictionary::Get`.
    template <class V>
    auto Get(const std::string& key, V defaultValue) {
        return Persistent().Get(key, std::move(defaultValue));
    }
    /// Raises the events when it differs from the stored value.
    virtual void SetValue(const std::string& key, const StoredValue& value);

    void FireValueChangedHandler(const std::string& key, const StoredValue& oldValue, const StoredValue& newValue);
    void FireAnyValueChangedEvent();

    Event<const std::string&, const StoredValue&, const StoredValue&> ValueChangedEvent;
    Event<> AnyValueChangedEvent;

protected:
    virtual ~PersistentState() = default;

    virtual void OnValueChanged(const std::string& key, const StoredValue& oldValue, const StoredValue& newValue);
    /// Gives a new record its start values; `SetValue` raises nothing meanwhile.
    virtual void OnNewGameState() = 0;
    virtual std::string GetStorageKey() const = 0;
    virtual StorageLifecycle GetLifecycle() const = 0;

    /// Marks a field as persistent; call it in the constructor. It keeps its initial value when none is stored.
    template <class V>
    void Persist(const std::string& name, V& field) {
        AddField({name, [&field] { return StoredValue(field); },
                  [&field, name](const StoredDictionary& stored) { stored.Read(name, field); }});
    }

    /// Happens by itself at first use, and only once. A constructor that reads a persistent field calls it first.
    void LoadState();
    void StopSyncing() { subscriber.reset(); }

private:
    struct Field {
        std::string name;
        std::function<StoredValue()> get;
        std::function<void(const StoredDictionary&)> restore;
    };

    void AddField(Field field);
    void SyncToStorage();
    void SyncToFields();

    std::vector<Field> fields;
    StoredDictionary persistentDictionary;
    StoredDictionary persistentFields;
    /// Owns the subscription to the tree, since a subclass may or may not be a `Trackable` itself.
    std::optional<Trackable> subscriber;
    bool isLoaded = false;
    bool isNewState = false;
};

} // namespace KestrelEngine
