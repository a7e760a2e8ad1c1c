/*
 * Encodes a tree into the bytes that `ValueReader` decodes. `SerializeObject` visits the variant,
 * the matching `Write` puts out a tag and then the content, and containers and records come back
 * to `SerializeObject` for their parts. One writer serves one encoding, because the string table
 * has to grow in step with the reader's.
 */
#include "core/storage/ValueWriter.h"

#include "core/storage/StorableTypes.h"

#include <bit>

namespace KestrelEngine {

using SaveFormat::Tag;

namespace {

template <std::integral Integer>
constexpr Tag TagOf() {
    // By width: 1, 2, 4 and 8 bytes.
    constexpr Tag Signed[] = {Tag::Int8, Tag::Int16, Tag::Int32, Tag::Int64};
    constexpr Tag Unsigned[] = {Tag::UInt8, Tag::UInt16, Tag::UInt32, Tag::UInt64};
    // The size is a power of two, so its trailing zeros give the index: 4 bytes give 2, which is
    // `Int32` or `UInt32`.
    constexpr int width = std::countr_zero(sizeof(Integer));
    // Taken out first, as it is an unsigned type of 2 bytes and would pass for `UInt16`.
    if (std::same_as<Integer, char16_t>)
        return Tag::Character;
    return std::is_signed_v<Integer> ? Signed[width] : Unsigned[width];
}

} // namespace

Bytes ValueWriter::Encode(const StoredValue& value) {
    ValueWriter writer;
    writer.SerializeObject(value);
    // A member of a local is not moved implicitly; without the move the whole buffer would be
    // copied.
    return std::move(writer.bytes);
}

void ValueWriter::SerializeObject(const StoredValue& value) {
    try {
        // The reader's limit: a tree that could not be loaded must not replace one that can.
        const SaveFormat::Nesting nesting(depth);
        std::visit([this](const auto& content) { Write(content); }, value.AsVariant());
    } catch (const CaughtException&) {
        // Wrapped already by the innermost value that failed, so the message names that value's
        // type and the outer levels add nothing.
        throw;
    } catch (const std::exception&) {
        std::throw_with_nested(CaughtException("SerializeObject exception of object of type " + value.TypeName()));
    }
}

void ValueWriter::Write(std::monostate) {
    WriteTag(Tag::Null);
}

void ValueWriter::Write(const StoredDictionary& dictionary) {
    WriteTag(Tag::Dictionary);
    WriteLength(dictionary.Count());
    for (const auto& [key, value] : dictionary) {
        // Written with its own tag, as the reader decodes a key like any other value.
        Write(key);
        SerializeObject(value);
    }
}

template <SequenceKind Kind>
void ValueWriter::Write(const StoredSequence<Kind>& sequence) {
    WriteTag(Kind == SequenceKind::List ? Tag::List : Tag::Array);
    WriteLength(sequence.Count());
    for (const StoredValue& item : sequence)
        SerializeObject(item);
}

void ValueWriter::Write(const std::string& text) {
    // The size is taken before the insertion, so numbers start at 0 as in the reader. "a", "b",
    // "a" is written as new, new, known 0.
    const auto [entry, isNew] = stringTable.try_emplace(text, stringTable.size());
    if (isNew) {
        WriteTag(Tag::NewString);
        WriteLength(text.size());
        bytes.insert(bytes.end(), text.begin(), text.end());
    } else {
        WriteTag(Tag::KnownString);
        WriteLength(entry->second);
    }
}

// `bool` is integral too, but a plain overload wins over the template below.
void ValueWriter::Write(bool flag) {
    WriteTag(flag ? Tag::True : Tag::False);
}

void ValueWriter::Write(float number) {
    WriteTag(Tag::Float);
    WriteInt(std::bit_cast<std::uint32_t>(number));
}

void ValueWriter::Write(double number) {
    WriteTag(Tag::Double);
    WriteBigEndian(std::bit_cast<std::uint64_t>(number), sizeof(number));
}

template <std::integral Integer>
void ValueWriter::Write(Integer number) {
    WriteTag(TagOf<Integer>());
    // Widening extends the sign, and only the low bytes are written: an `std::int16_t` of -2 gives
    // FF FE.
    WriteBigEndian(std::uint64_t(number), sizeof(number));
}

void ValueWriter::Write(Decimal number) {
    WriteTag(Tag::Decimal);
    for (const std::uint32_t word : number.GetBits())
        WriteInt(word);
}

void ValueWriter::Write(const std::shared_ptr<IStorable>& record) {
    WriteTag(Tag::Record);
    // Goes through the string table, so a further record of the same class only refers to the
    // name.
    Write(StorableTypes::TypeNameOf(*record));
    SerializeObject(record->ToStorage());
}

void ValueWriter::WriteTag(Tag tag) {
    bytes.push_back(std::uint8_t(tag));
}

void ValueWriter::WriteLength(std::size_t length) {
    // Lowest group first. The narrowing drops the higher bits, which later rounds write; a length
    // of 0 skips the loop and takes one byte.
    for (; length >= SaveFormat::LengthContinues; length >>= SaveFormat::LengthBitsPerByte)
        bytes.push_back(std::uint8_t(length | SaveFormat::LengthContinues));
    bytes.push_back(std::uint8_t(length));
}

void ValueWriter::WriteInt(std::uint32_t value) {
    WriteBigEndian(value, sizeof(value));
}

void ValueWriter::WriteBigEndian(std::uint64_t bits, int byteCount) {
    // Highest byte first: 300 in 4 bytes is 00 00 01 2C.
    for (int byte = byteCount - 1; byte >= 0; --byte)
        bytes.push_back(std::uint8_t(bits >> 8 * byte));
}

} // namespace KestrelEngine
