#pragma once

#include "core/storage/SaveFormat.h"
#include "core/storage/StoredValue.h"
#include "engine/base/Bytes.h"

#include <unordered_map>

namespace KestrelEngine {

/// Names the innermost value that could not be written; the cause is nested in it.
class CaughtException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Encodes the values of one save file, which share one string table.
class ValueWriter {
public:
    static Bytes Encode(const StoredValue& value);

    /// Throws `CaughtException`.
    void SerializeObject(const StoredValue& value);
    void WriteLength(std::size_t length);
    void WriteInt(std::uint32_t value);

    const Bytes& Written() const { return bytes; }

private:
    void Write(std::monostate);
    void Write(const StoredDictionary& dictionary);
    template <SequenceKind Kind>
    void Write(const StoredSequence<Kind>& sequence);
    void Write(const std::string& text);
    void Write(bool flag);
    void Write(float number);
    void Write(double number);
    template <std::integral Integer>
    void Write(Integer number);
    void Write(Decimal number);
    void Write(const std::shared_ptr<IStorable>& record);

    void WriteTag(SaveFormat::Tag tag);
    void WriteBigEndian(std::uint64_t bits, int byteCount);

    Bytes bytes;
    std::unordered_map<std::string, std::size_t> stringTable;
    int depth = 0;
};

} // namespace KestrelEngine
