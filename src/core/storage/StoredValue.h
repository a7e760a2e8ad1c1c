#pragma once

#include "core/Namespaces.h"
#include "core/storage/IStorable.h"
#include "core/storage/StoredForward.h"
#include "engine/base/Decimal.h"
#include "engine/base/OrderedMap.h"

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <variant>
#include <vector>

// A value and the containers of values are defined in terms of each other, so they share this header.

namespace KestrelEngine {

class StoredValue;

/// A stored value was not of the kind that its reader needs.
class InvalidCastError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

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

using StoredList = StoredSequence<SequenceKind::List>;
using StoredArray = StoredSequence<SequenceKind::Array>;

/// One value of a storage tree. Every kind is kept apart, each integer width too, and only these kinds can be put in.
/// A record (`Currencies`, say) goes in and comes out as a copy, or shared when it is given as a `std::shared_ptr`.
class StoredValue {
public:
    using Variant = std::variant<std::monostate, StoredDictionary, StoredList, StoredArray, std::string, bool, char16_t,
                                 float, double, std::int8_t, std::uint8_t, std::int16_t, std::uint16_t, std::int32_t,
                                 std::uint32_t, std::int64_t, std::uint64_t, Decimal, std::shared_ptr<IStorable>>;

    /// Whether `T` is exactly one of the variant's kinds other than a record.
    template <class T>
    static constexpr bool IsPlainKind = []<class... Kinds>(std::variant<Kinds...>*) {
        return (std::same_as<T, Kinds> || ...) && !std::same_as<T, std::shared_ptr<IStorable>>;
    }(static_cast<Variant*>(nullptr));

    StoredValue() = default;
    StoredValue(std::nullptr_t) {}
    StoredValue(const char* text) : variant(std::string(text)) {}
    StoredValue(std::string_view text) : variant(std::string(text)) {}

    template <class T>
    requires IsPlainKind<T> StoredValue(T value) : variant(std::in_place_type<T>, std::move(value)) {}

    template <std::derived_from<IStorable> Record>
    StoredValue(std::shared_ptr<Record> record) {
        if (record)
            variant = std::shared_ptr<IStorable>(std::move(record));
    }

    template <std::derived_from<IStorable> Record>
    StoredValue(const Record& record) : StoredValue(std::make_shared<Record>(record)) {}

    /// Nothing is stored as null.
    template <class T>
    StoredValue(const std::optional<T>& value) : StoredValue(value ? StoredValue(*value) : StoredValue()) {}

    bool IsNull() const { return variant.index() == 0; }

    /// `T` is a plain kind, a record class or a `std::shared_ptr` to one.
    template <class T>
    std::optional<T> TryAs() const {
        if constexpr (std::same_as<T, StoredValue>) {
            return *this;
        } else if constexpr (IsPlainKind<T>) {
            const T* value = std::get_if<T>(&variant);
            return value ? std::optional<T>(*value) : std::nullopt;
        } else if constexpr (std::derived_from<T, IStorable>) {
            const auto record = AsRecord<T>();
            return record ? std::optional<T>(*record) : std::nullopt;
        } else {
            const T record = AsRecord<typename T::element_type>();
            return record ? std::optional<T>(record) : std::nullopt;
        }
    }

    template <class T>
    bool Is() const {
        return TryAs<T>().has_value();
    }

    /// Throws `InvalidCastError` for another kind.
    template <class T>
    T As() const {
        std::optional<T> value = TryAs<T>();
        if (!value)
            ThrowInvalidCast(typeid(T));
        return std::move(*value);
    }

    template <class T>
    T Or(T defaultValue) const {
        return TryAs<T>().value_or(std::move(defaultValue));
    }

    /// Null unless it is a record of that class.
    template <class Record = IStorable>
    std::shared_ptr<Record> AsRecord() const {
        const auto* record = std::get_if<std::shared_ptr<IStorable>>(&variant);
        return record ? std::dynamic_pointer_cast<Record>(*record) : nullptr;
    }

    const Variant& AsVariant() const { return variant; }

    /// "Int32", "String", a record's class name, "null".
    std::string TypeName() const;
    /// In the invariant culture; "True" and "False"; empty for null; the type name for a container or record.
    std::string ToString() const;

    /// The same kind and value. Containers compare by identity, records with their `Equals`.
    bool operator==(const StoredValue& other) const;

private:
    [[noreturn]] void ThrowInvalidCast(const std::type_info& wanted) const;

    Variant variant;
};

extern template class StoredSequence<SequenceKind::List>;
extern template class StoredSequence<SequenceKind::Array>;

inline auto StoredDictionary::begin() const {
    return std::as_const(*entries).begin();
}

inline auto StoredDictionary::end() const {
    return std::as_const(*entries).end();
}

template <class T>
std::optional<T> StoredDictionary::TryGet(const std::string& key) const {
    const StoredValue* entry = Find(key);
    if (!entry || entry->IsNull())
        return std::nullopt;
    std::optional<T> value = entry->TryAs<T>();
    if (!value)
        WarnOfWrongKind(key, *entry);
    return value;
}

template <class T>
T StoredDictionary::Get(const std::string& key, T defaultValue) const {
    return TryGet<T>(key).value_or(std::move(defaultValue));
}

template <class T>
bool StoredDictionary::Read(const std::string& key, T& target) const {
    std::optional<T> value = TryGet<T>(key);
    if (value)
        target = std::move(*value);
    return value.has_value();
}

template <std::derived_from<IStorable> Record>
std::shared_ptr<Record> StoredDictionary::GetOrAddRecord(const std::string& key) {
    std::shared_ptr<Record> record;
    if (!Read(key, record)) {
        record = std::make_shared<Record>();
        Set(key, record);
    }
    return record;
}

} // namespace KestrelEngine
