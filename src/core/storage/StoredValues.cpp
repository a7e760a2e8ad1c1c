/*
 * Copies whole trees and carries dictionaries as Base64 text. `CloneObject` picks the copier by
 * kind, and the copiers call it back for what they hold, so the walk reaches nested containers.
 * Records are rebuilt from their stored form, while text goes through `ValueWriter` and
 * `ValueReader`.
 */
#include "core/storage/StoredValues.h"

#include "core/storage/StorableTypes.h"
#include "core/storage/ValueReader.h"
#include "core/storage/ValueWriter.h"
#include "engine/base/Encoding.h"

#include <istream>
#include <iterator>

namespace KestrelEngine::StoredValues {
namespace {

// Copying the handle would share the items, so a new sequence is filled.
template <class Sequence>
Sequence CloneSequence(const Sequence& sequence) {
    Sequence copy;
    for (const StoredValue& item : sequence)
        copy.Add(CloneObject(item));
    return copy;
}

} // namespace

StoredValue CloneObject(const StoredValue& value) {
    if (const auto dictionary = value.TryAs<StoredDictionary>())
        return CloneDictionary(*dictionary);
    if (const auto list = value.TryAs<StoredList>())
        return CloneList(*list);
    if (const auto array = value.TryAs<StoredArray>())
        return CloneArray(*array);
    if (const auto record = value.AsRecord())
        return CloneIStorable(*record);
    // What remains is null or a plain kind, which an ordinary copy duplicates; containers and
    // records would be shared by it, hence the cases above.
    return value;
}

StoredDictionary CloneDictionary(const StoredDictionary& dictionary) {
    StoredDictionary copy;
    for (const auto& [key, value] : dictionary)
        copy.Set(key, CloneObject(value));
    return copy;
}

StoredList CloneList(const StoredList& list) {
    return CloneSequence(list);
}

StoredArray CloneArray(const StoredArray& array) {
    return CloneSequence(array);
}

std::shared_ptr<IStorable> CloneIStorable(const IStorable& record) {
    std::shared_ptr<IStorable> copy = StorableTypes::Create(StorableTypes::TypeNameOf(record));
    if (!copy)
        throw SaveFormat::FormatError("Type " + FullTypeName(typeid(record)) + " does not have an empty constructor.");
    // The stored form is cloned too, so that the new record cannot end up holding a container the
    // old one still uses.
    copy->FromStorage(CloneDictionary(record.ToStorage()));
    return copy;
}

std::string DictToString(const StoredDictionary& dictionary) {
    return Encoding::ToBase64(ValueWriter::Encode(dictionary));
}

StoredDictionary StringToDict(const std::string& text) {
    const std::optional<Bytes> bytes = Encoding::FromBase64(text);
    if (!bytes)
        throw SaveFormat::FormatError("The text is not Base64.");
    // Throws `InvalidCastError` when the bytes decode to something other than a dictionary.
    return ValueReader::Decode(*bytes).As<StoredDictionary>();
}

Bytes ReadFully(std::istream& stream) {
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

} // namespace KestrelEngine::StoredValues
