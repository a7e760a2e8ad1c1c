/*
 * Converts stored dictionaries to JSON and back by recursion, with one function for each
 * direction. Writing is all or nothing: a JsonError thrown at any depth unwinds through Write to
 * TryWrite, which answers with none, so a caller never gets half a dictionary. Reading builds new
 * dictionaries and lists from the kinds that JSON knows.
 */
#include "online/request/StoredJson.h"
#include "core/storage/StoredValue.h"

namespace Kestrel::Cloud::StoredJson {
namespace {

// Leaves room for the lists and objects in which a server hands the data back.
constexpr int MaxDepth = Json::MaxDepth - 8;

Json Write(const StoredValue& value, int depth) {
    // The root dictionary is at depth 0 and its members at depth 1; the test also bounds the
    // recursion.
    if (depth > MaxDepth)
        throw JsonError("The value is nested too deeply.");
    return std::visit(
        [&]<class T>(const T& content) -> Json {
            if constexpr (std::same_as<T, std::monostate>) {
                return nullptr;
            } else if constexpr (std::same_as<T, StoredDictionary>) {
                Json::Object members;
                for (const auto& [key, member] : content)
                    members.Set(key, Write(member, depth + 1));
                return members;
            } else if constexpr (std::same_as<T, StoredList> || std::same_as<T, StoredArray>) {
                Json::Array items;
                for (const StoredValue& item : content)
                    items.push_back(Write(item, depth + 1));
                return items;
            } else if constexpr (std::same_as<T, std::string> || std::same_as<T, char16_t>) {
                // A single character goes out as a text, so Read gives it back as a std::string.
                return value.ToString();
            } else if constexpr (std::same_as<T, bool>) {
                return content;
            } else if constexpr (std::same_as<T, std::shared_ptr<IStorable>>) {
                throw JsonError("A record is not a plain value.");
            } else {
                // By its text, which suits every width and does not parse for NaN or an infinity.
                return Json::Parse(value.ToString());
            }
        },
        value.AsVariant());
}

StoredValue ReadValue(const Json& json) {
    if (json.IsObject())
        return Read(json);
    if (json.IsArray()) {
        StoredList list;
        for (const Json& item : json.AsArray())
            list.Add(ReadValue(item));
        return list;
    }
    // A double is exact for whole numbers up to 2^53, so a longer id keeps all its digits only as
    // a text.
    if (json.IsNumber())
        return json.AsDouble();
    if (json.IsString())
        return json.AsString();
    // Only a bool or null is left here, and null becomes an empty value.
    return json.IsBool() ? StoredValue(json.AsBool()) : StoredValue();
}

} // namespace

std::optional<Json> TryWrite(const StoredDictionary& dictionary) {
    try {
        return Write(dictionary, 0);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

StoredDictionary Read(const Json& object) {
    StoredDictionary dictionary;
    if (object.IsObject())
        for (const auto& [key, member] : object.AsObject())
            dictionary.Set(key, ReadValue(member));
    return dictionary;
}

} // namespace Kestrel::Cloud::StoredJson
