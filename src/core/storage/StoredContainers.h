#pragma once

#include "core/Namespaces.h"
#include "core/storage/IStorable.h"
#include "core/storage/StoredForward.h"
#include "engine/base/OrderedMap.h"

#include <concepts>
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The containers are handles, so headers can hold and pass them with this alone; their typed getters and whatever
// reads a value need StoredValue.h.

namespace KestrelEngine {

/// String keys in the order they were first added. This is a handle: copies are the same dictionary, so whoever holds
/// one changes the tree in place. A default-constructed one is new and empty.
///
///     values.Set("level", 3);
///     level = values.Get("level", 1);
///     values.Read("constructed", endTime);
///     for (const auto& [key, value] : values) ...
class StoredDictionary {
public:
    using Entries = OrderedMap<std::string, StoredValue>;

    StoredDictionary();
    StoredDictionary(std::initializer_list<std::pair<std::string, StoredValue>> pairs);
    // Declared so that there is no move, which would leave a handle to nothing.
    StoredDictionary(const StoredDictionary&) = default;
    StoredDictionary& operator=(const StoredDictionary&) = default;

    std::size_t Count() const;
    bool IsEmpty() const { return Count() == 0; }
    bool Contains(const std::string& key) const { return Find(key) != nullptr; }
    /// Null when the key is missing. Valid until the entry is removed.
    const StoredValue* Find(const std::string& key) const;
    /// A null value when the key is missing.
    StoredValue Get(const std::string& key) const;

    // The typed getters want the exact kind: an `int` is not a `std::int64_t`, nor a `float` a `double`. An entry that
    // is missing or null counts as absent, and so, with a warning, does one of another kind.

    template <class T>
    std::optional<T> TryGet(const std::string& key) const;
    template <class T>
    T Get(const std::string& key, T defaultValue) const;
    std::string Get(const std::string& key, const char* defaultValue) const;
    /// Leaves `target` alone and gives false when the entry is absent.
    template <class T>
    bool Read(const std::string& key, T& target) const;

    /// The dictionary under the key; a new one is stored there when it is absent.
    StoredDictionary GetOrAddDictionary(const std::string& key);
    /// The same for a record, which stays shared with the tree.
    template <std::derived_from<IStorable> Record>
    std::shared_ptr<Record> GetOrAddRecord(const std::string& key);

    /// A key that is already there keeps its place.
    void Set(const std::string& key, StoredValue value);
    /// Throws `std::invalid_argument` when the key is already there.
    void Add(const std::string& key, StoredValue value);
    bool Remove(const std::string& key);
    void Clear();

    /// A copy, so the dictionary may change while it is walked.
    std::vector<std::string> Keys() const;
    auto begin() const;
    auto end() const;

    /// The same dictionary, not merely the same contents.
    bool operator==(const StoredDictionary&) const = default;

    /// Hears every key looked up in any dictionary, there or not, until it is set to null: for tests that find out
    /// what a load reads. Not while the dictionary is walked.
    using ReadWatcher = void (*)(const StoredDictionary& dictionary, const std::string& key);
    static void WatchReads(ReadWatcher watcher);

private:
    static void WarnOfWrongKind(const std::string& key, const StoredValue& value);

    std::shared_ptr<Entries> entries;
};

/// A row of values. A handle, like `StoredDictionary`.
template <SequenceKind Kind>
class StoredSequence {
public:
    using Values = std::vector<StoredValue>;

    StoredSequence();
    explicit StoredSequence(Values values);
    StoredSequence(const StoredSequence&) = default;
    StoredSequence& operator=(const StoredSequence&) = default;

    std::size_t Count() const;
    void Add(StoredValue value);
    Values& Items() { return *items; }
    const Values& Items() const { return *items; }
    const StoredValue* begin() const;
    const StoredValue* end() const;

    bool operator==(const StoredSequence&) const = default;

private:
    std::shared_ptr<Values> items;
};

} // namespace KestrelEngine
