/*
 * Gives the dictionary and sequence handles and the stored value their working parts. A container
 * owns its contents through a shared pointer, so copying a handle shares them, and a change
 * through one copy shows in the others. Look-ups by key pass through `Find`, which tells the read
 * watcher first; counting, listing keys and walking do not. A value does its work by the kind its
 * variant holds, so the order of `KindNames` has to follow that of the variant.
 */
#include "core/storage/StoredValue.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/TypeName.h"
#include "engine/base/Utf8.h"

#include <cmath>

namespace KestrelEngine {
namespace {

/// In the order of the variant; a record goes by its class.
constexpr std::array KindNames = {"null",   "Dictionary", "List",   "Array", "String", "Boolean",
                                  "Char",   "Single",     "Double", "SByte", "Byte",   "Int16",
                                  "UInt16", "Int32",      "UInt32", "Int64", "UInt64", "Decimal"};
// Records are last in the variant and the one kind without a name here. The assertion compares
// only counts, so a new kind's name must also be put at the matching position.
static_assert(KindNames.size() + 1 == std::variant_size_v<StoredValue::Variant>);

// Set only by tests; read on every look-up, so a plain pointer rather than process state.
StoredDictionary::ReadWatcher readWatcher = nullptr;

} // namespace

// Allocated at once, as the methods dereference `entries` without a check, and copies taken before
// the first entry must already share it.
StoredDictionary::StoredDictionary() : entries(std::make_shared<Entries>()) {}

StoredDictionary::StoredDictionary(std::initializer_list<std::pair<std::string, StoredValue>> pairs)
    : StoredDictionary() {
    // Through `Set`, so a key given twice ends up with the later value and does not throw.
    for (const auto& [key, value] : pairs)
        Set(key, value);
}

std::size_t StoredDictionary::Count() const {
    return entries->size();
}

void StoredDictionary::WatchReads(ReadWatcher watcher) {
    readWatcher = watcher;
}

const StoredValue* StoredDictionary::Find(const std::string& key) const {
    // Told before the look-up, so the pointer returned below is fetched after the watcher has run.
    if (readWatcher)
        readWatcher(*this, key);
    return entries->Find(key);
}

StoredValue StoredDictionary::Get(const std::string& key) const {
    const StoredValue* value = Find(key);
    return value ? *value : StoredValue();
}

std::string StoredDictionary::Get(const std::string& key, const char* defaultValue) const {
    // As a `std::string` this picks the template; a bare `const char*` would deduce a type that is
    // not a stored kind.
    return Get(key, std::string(defaultValue));
}

StoredDictionary StoredDictionary::GetOrAddDictionary(const std::string& key) {
    // `TryGet` also gives nothing for a null or for another kind, so such an entry is replaced
    // below.
    if (const std::optional<StoredDictionary> existing = TryGet<StoredDictionary>(key))
        return *existing;
    // The tree and the caller get the same dictionary, so what the caller adds later lands in the
    // tree.
    const StoredDictionary added;
    Set(key, added);
    return added;
}

void StoredDictionary::Set(const std::string& key, StoredValue value) {
    entries->Set(key, std::move(value));
}

void StoredDictionary::Add(const std::string& key, StoredValue value) {
    entries->Add(key, std::move(value));
}

bool StoredDictionary::Remove(const std::string& key) {
    return entries->Remove(key);
}

void StoredDictionary::Clear() {
    entries->Clear();
}

std::vector<std::string> StoredDictionary::Keys() const {
    return entries->Keys();
}

void StoredDictionary::WarnOfWrongKind(const std::string& key, const StoredValue& value) {
    Log::Warning("Ignoring the stored value of '" + key + "': its type " + value.TypeName() + " is unexpected.");
}

template <SequenceKind Kind>
StoredSequence<Kind>::StoredSequence() : StoredSequence(Values()) {}

template <SequenceKind Kind>
StoredSequence<Kind>::StoredSequence(Values values) : items(std::make_shared<Values>(std::move(values))) {}

template <SequenceKind Kind>
std::size_t StoredSequence<Kind>::Count() const {
    return items->size();
}

template <SequenceKind Kind>
void StoredSequence<Kind>::Add(StoredValue value) {
    items->push_back(std::move(value));
}

template <SequenceKind Kind>
const StoredValue* StoredSequence<Kind>::begin() const {
    // Plain pointers into the vector: equal when it is empty, and invalid once an `Add` makes it
    // reallocate.
    return items->data();
}

template <SequenceKind Kind>
const StoredValue* StoredSequence<Kind>::end() const {
    return items->data() + items->size();
}

// These match the `extern template` lines in StoredValue.h. The member bodies are visible only
// here, so another kind of sequence needs a line in both places.
template class StoredSequence<SequenceKind::List>;
template class StoredSequence<SequenceKind::Array>;

std::string StoredValue::TypeName() const {
    // The raw pointer outlives the temporary because the variant keeps its own reference. A null
    // record pointer is turned into a null value on construction, so it goes by the name at index
    // 0; an `std::int32_t` has index 13, "Int32".
    const IStorable* record = AsRecord().get();
    return record ? ClassName(typeid(*record)) : KindNames[variant.index()];
}

std::string StoredValue::ToString() const {
    return std::visit(
        [this]<class T>(const T& value) -> std::string {
            if constexpr (std::same_as<T, std::monostate>)
                return {};
            else if constexpr (std::same_as<T, char16_t>)
                return Utf8::Encode(std::u32string(1, value));
            else if constexpr (std::constructible_from<FormatArgument, T> &&
                               !std::same_as<T, std::shared_ptr<IStorable>>)
                return ToText(value);
            else
                return TypeName();
        },
        variant);
}

bool StoredValue::operator==(const StoredValue& other) const {
    // Must come first, since `std::get` below throws for another kind. It also makes an
    // `std::int32_t` 5 differ from an `std::int64_t` 5.
    if (variant.index() != other.variant.index())
        return false;
    // Two handles to one record are equal without asking `Equals`. NaN counts as equal to NaN, so
    // that a copied number still equals its source.
    return std::visit(
        [&other]<class T>(const T& mine) {
            const T& theirs = std::get<T>(other.variant);
            if constexpr (std::same_as<T, std::shared_ptr<IStorable>>)
                return mine == theirs || mine->Equals(*theirs);
            else if constexpr (std::floating_point<T>)
                return mine == theirs || (std::isnan(mine) && std::isnan(theirs));
            else
                return mine == theirs;
        },
        variant);
}

void StoredValue::ThrowInvalidCast(const std::type_info& wanted) const {
    throw InvalidCastError("Cannot cast a stored " + TypeName() + " to " + FullTypeName(wanted) + ".");
}

} // namespace KestrelEngine
