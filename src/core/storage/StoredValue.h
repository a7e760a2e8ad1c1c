#pragma once

#include "core/Namespaces.h"
#include "core/storage/IStorable.h"
#include "core/storage/StoredContainers.h"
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

// A value and the typed getters of its containers are defined in terms of each other, so they share this header.

namespace KestrelEngine {

class StoredValue;

/// A stored value was not of the kind that its reader needs.
class InvalidCastError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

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
