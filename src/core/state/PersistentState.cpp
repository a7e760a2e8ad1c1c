/*
 * Joins an object to a record in a storage tree, with free values in one dictionary and the
 * subclass's registered fields in another. The record is loaded once, at first access. Free values
 * are written to the tree at once and announced, whereas fields live in their own variables and
 * are copied to the tree only when the storage raises `OnSync`.
 */
#include "core/state/PersistentState.h"

#include "core/storage/Storage.h"
#include "core/storage/StoredCheck.h"
#include "core/storage/StoredValue.h"

namespace KestrelEngine {

StoredDictionary PersistentState::Persistent() {
    LoadState();
    return persistentDictionary;
}

StoredValue PersistentState::GetValue(const std::string& key) {
    return GetValue(key, StoredValue());
}

StoredValue PersistentState::GetValue(const std::string& key, const StoredValue& defaultValue) {
    // The condition runs first and loads the record, so `persistentDictionary` is ready when it is
    // read.
    return Persistent().Contains(key) ? persistentDictionary.Get(key) : defaultValue;
}

void PersistentState::SetValue(const std::string& key, const StoredValue& value) {
    const StoredValue oldValue = Persistent().Get(key);
    // A new record stores even a value equal to the old one, which for a missing key is null.
    if (!isNewState && oldValue == value)
        return;
    persistentDictionary.Set(key, value);
    if (!isNewState)
        OnValueChanged(key, oldValue, value);
}

void PersistentState::FireValueChangedHandler(const std::string& key, const StoredValue& oldValue,
                                              const StoredValue& newValue) {
    ValueChangedEvent(key, oldValue, newValue);
    FireAnyValueChangedEvent();
}

void PersistentState::FireAnyValueChangedEvent() {
    AnyValueChangedEvent();
}

void PersistentState::OnValueChanged(const std::string& key, const StoredValue& oldValue, const StoredValue& newValue) {
    FireValueChangedHandler(key, oldValue, newValue);
}

void PersistentState::LoadState() {
    // Set before the work starts, because `OnNewGameState` may call `SetValue`, which comes back
    // here through `Persistent`.
    if (std::exchange(isLoaded, true))
        return;
    Storage& storage = Storage::Get(GetLifecycle());
    StoredDictionary root = storage.Root();
    // Asked before `GetOrAddDictionary`, after which the record would no longer look new.
    const bool isNew = !root.Get(GetStorageKey()).Is<StoredDictionary>();
    StoredDictionary record = root.GetOrAddDictionary(GetStorageKey());
    persistentFields = record.GetOrAddDictionary(FieldsKey);
    persistentDictionary = record.GetOrAddDictionary(DictionaryKey);

    // Fields registered in the constructor met a dictionary that was not loaded yet; here they get
    // their stored values.
    SyncToFields();
    // The subscription belongs to `subscriber`, which `StopSyncing` resets to end it.
    storage.OnSync.Add(&subscriber.emplace(), [this] { SyncToStorage(); });
    if (isNew) {
        isNewState = true;
        OnNewGameState();
        isNewState = false;
    }
}

void PersistentState::AddField(Field field) {
    // Restored at once, so that a field added after the load gets its stored value too.
    field.restore(persistentFields);
    fields.push_back(std::move(field));
}

void PersistentState::SyncToStorage() {
    for (const Field& field : fields)
        persistentFields.Set(field.name, field.get());
}

void PersistentState::SyncToFields() {
    for (const Field& field : fields)
        field.restore(persistentFields);
}

std::optional<StoredDictionary> PersistentState::CheckRecord(StoredCheck& check, const StoredDictionary& root,
                                                             const std::string& storageKey) {
    const std::optional<StoredDictionary> record = check.Expect<StoredDictionary>(root, storageKey);
    if (!record)
        return std::nullopt;
    // The result is not used: bad fields are left to `check`, and the free values are still
    // returned.
    check.Expect<StoredDictionary>(*record, FieldsKey);
    return check.Expect<StoredDictionary>(*record, DictionaryKey);
}

} // namespace KestrelEngine
