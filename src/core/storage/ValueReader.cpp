/*
 * Decodes a byte span into a tree by recursive descent: a tag byte picks the reader, and
 * containers and records call `DeserializeObject` again for their parts. `rest` is what is still
 * unread, and `Take` moves it forward after checking the length. Strings are numbered in the order
 * they first appear, so values must be read strictly in the order they were written. The table
 * holds views into the input, which must therefore outlive the reader.
 */
#include "core/storage/ValueReader.h"

#include "core/storage/StorableTypes.h"
#include "engine/base/Log.h"
#include "engine/base/Utf8.h"

#include <bit>

namespace KestrelEngine {

using SaveFormat::FormatError;
using SaveFormat::Tag;

StoredValue ValueReader::DeserializeObject() {
    // A named object, so it lasts until the call returns and covers the nested calls below, which
    // share `depth`.
    const SaveFormat::Nesting nesting(depth);
    const auto tag = ReadBigEndian<std::uint8_t>();
    // clang-format off
    switch (Tag(tag)) {
    case Tag::Null:        return {};
    case Tag::Dictionary:  return ReadDictionary();
    // Lists and arrays have the same layout; the tag alone tells them apart.
    case Tag::List:        return StoredList(ReadItems());
    case Tag::Array:       return StoredArray(ReadItems());
    case Tag::NewString:   return ReadNewString();
    case Tag::KnownString: return KnownString(ReadLength());
    case Tag::True:        return true;
    case Tag::False:       return false;
    case Tag::Character:   return ReadBigEndian<char16_t>();
    case Tag::Float:       return std::bit_cast<float>(ReadInt());
    case Tag::Double:      return std::bit_cast<double>(ReadBigEndian<std::uint64_t>());
    case Tag::Int8:        return ReadBigEndian<std::int8_t>();
    case Tag::UInt8:       return ReadBigEndian<std::uint8_t>();
    case Tag::Int16:       return ReadBigEndian<std::int16_t>();
    case Tag::UInt16:      return ReadBigEndian<std::uint16_t>();
    case Tag::Int32:       return ReadBigEndian<std::int32_t>();
    case Tag::UInt32:      return ReadBigEndian<std::uint32_t>();
    case Tag::Int64:       return ReadBigEndian<std::int64_t>();
    case Tag::UInt64:      return ReadBigEndian<std::uint64_t>();
    case Tag::Decimal:     return ReadDecimal();
    case Tag::Record:      return ReadRecord();
    }
    // clang-format on
    throw FormatError("Unknown type (" + Utf8::Encode(std::u32string(1, tag)) + ") encountered.");
}

StoredDictionary ValueReader::ReadDictionary() {
    StoredDictionary dictionary;
    for (std::size_t left = ReadCount(); left > 0; --left) {
        // A key is read as a full value, so it takes its place in the string table; one that is
        // not a string throws `InvalidCastError`.
        const auto key = DeserializeObject().As<std::string>();
        // `Set` would quietly replace the earlier value. `Contains` goes through `Find`, so a read
        // watcher hears these keys as well.
        if (dictionary.Contains(key))
            throw FormatError("An item with the same key has already been added.");
        dictionary.Set(key, DeserializeObject());
    }
    return dictionary;
}

std::vector<StoredValue> ValueReader::ReadItems() {
    // Nothing is reserved: each of many nested lists could claim all the bytes that are left.
    std::vector<StoredValue> items;
    for (std::size_t left = ReadCount(); left > 0; --left)
        items.push_back(DeserializeObject());
    return items;
}

std::string ValueReader::ReadNewString() {
    // A zero length is valid and gives an empty string. The new entry is fetched through
    // `KnownString` so that its first use counts towards the text limit too.
    stringTable.push_back(AsText(Take(ReadLength())));
    return KnownString(stringTable.size() - 1);
}

std::string ValueReader::KnownString(std::size_t index) {
    if (index >= stringTable.size())
        throw FormatError("String table index out of bounds.");
    // Counted before the copy is made. A string of 1 MiB can be handed out 64 times, which is
    // exactly the limit; the next time throws.
    textBytes += stringTable[index].size();
    if (textBytes > MaxTextBytes)
        throw FormatError("Too much text.");
    return std::string(stringTable[index]);
}

Decimal ValueReader::ReadDecimal() {
    Decimal::Bits bits;
    for (std::uint32_t& word : bits)
        word = ReadInt();
    try {
        return Decimal::FromBits(bits);
    } catch (const std::invalid_argument&) {
        // Translated so that bad bits surface as a format error like other malformed input.
        throw FormatError("Invalid decimal.");
    }
}

StoredValue ValueReader::ReadRecord() {
    const auto typeName = DeserializeObject().As<std::string>();
    const auto contents = DeserializeObject().As<StoredDictionary>();
    const std::shared_ptr<IStorable> record = StorableTypes::Create(typeName);
    if (!record) {
        Log::Error("Unable to find type " + typeName +
                   " while deserializing. Will return Dictionary<string, object> instead.");
        // The contents have been read in full by now, so decoding carries on with the next value.
        return contents;
    }
    record->FromStorage(contents);
    return record;
}

std::uint32_t ValueReader::ReadLength() {
    std::uint32_t length = 0;
    // Groups come lowest first: byte `index` supplies the bits from `index * LengthBitsPerByte`
    // upwards. A byte below `LengthContinues` is the last, and a run that never ends is cut off at
    // `MaxLengthBytes`.
    for (int index = 0; index < SaveFormat::MaxLengthBytes; ++index) {
        const auto byte = ReadBigEndian<std::uint8_t>();
        length |= std::uint32_t(byte & ~SaveFormat::LengthContinues) << index * SaveFormat::LengthBitsPerByte;
        if (byte < SaveFormat::LengthContinues)
            return length;
    }
    throw FormatError("Invalid length.");
}

std::size_t ValueReader::ReadCount() {
    const std::size_t count = ReadLength();
    // Fails before the loop starts: a count of 1000 with 10 bytes left throws at once.
    Require(count);
    return count;
}

std::uint32_t ValueReader::ReadInt() {
    return ReadBigEndian<std::uint32_t>();
}

template <class Integer>
Integer ValueReader::ReadBigEndian() {
    std::uint64_t bits = 0;
    // Bytes 01 2C become 0x01 << 8 | 0x2C = 300. The final cast keeps the low bits, so FF FE read
    // as an `std::int16_t` is -2.
    for (const std::uint8_t byte : Take(sizeof(Integer)))
        bits = bits << 8 | byte;
    return Integer(bits);
}

ByteSpan ValueReader::Take(std::size_t count) {
    // Has to precede `first` and `subspan`, which need a count within the span.
    Require(count);
    const ByteSpan taken = rest.first(count);
    rest = rest.subspan(count);
    return taken;
}

void ValueReader::Require(std::size_t count) const {
    if (count > rest.size())
        throw FormatError("Unexpected end of stream.");
}

} // namespace KestrelEngine
