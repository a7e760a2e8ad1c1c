#pragma once

#include "core/storage/SaveFormat.h"
#include "core/storage/StoredValue.h"
#include "engine/base/Bytes.h"

namespace KestrelEngine {

/// Decodes the values of one save file. Nothing in the bytes is trusted: they can make it throw, but cannot exhaust the
/// stack or the memory.
class ValueReader {
public:
    /// All strings of a file, repeats included. Two bytes repeat a string of any length, so the file's size is no
    /// bound.
    static constexpr std::size_t MaxTextBytes = 64 << 20;

    static StoredValue Decode(ByteSpan bytes) { return ValueReader(bytes).DeserializeObject(); }

    explicit ValueReader(ByteSpan bytes) : rest(bytes) {}

    /// Throws `SaveFormat::FormatError`, `InvalidCastError`, or whatever a record throws at its contents.
    StoredValue DeserializeObject();
    std::uint32_t ReadLength();
    std::uint32_t ReadInt();

private:
    StoredDictionary ReadDictionary();
    std::vector<StoredValue> ReadItems();
    std::string ReadNewString();
    std::string KnownString(std::size_t index);
    Decimal ReadDecimal();
    StoredValue ReadRecord();

    /// Of things that take at least a byte each.
    std::size_t ReadCount();
    template <class Integer>
    Integer ReadBigEndian();
    ByteSpan Take(std::size_t count);
    void Require(std::size_t count) const;

    ByteSpan rest;
    std::vector<std::string_view> stringTable;
    std::size_t textBytes = 0;
    int depth = 0;
};

} // namespace KestrelEngine
