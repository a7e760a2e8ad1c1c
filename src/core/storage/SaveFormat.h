#pragma once

#include "core/storage/StoredForward.h"
#include <stdexcept>

/// What `ValueWriter` and `ValueReader` agree on. docs/save-format.md describes the format.
namespace KestrelEngine::SaveFormat {

/// The bytes are no valid encoding, or the value cannot be given one.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class Tag : char {
    Null = 'n',
    Dictionary = '{',
    List = '[',
    Array = ']',
    NewString = '$',
    KnownString = '#',
    True = '1',
    False = '0',
    Character = 'c',
    Float = 'f',
    Double = 'd',
    Int8 = 'b',
    UInt8 = 'B',
    Int16 = 's',
    UInt16 = 'S',
    Int32 = 'i',
    UInt32 = 'I',
    Int64 = 'l',
    UInt64 = 'L',
    Decimal = 'a',
    Record = '@'
};

/// A length goes seven bits to the byte, with the top bit set on all bytes but the last.
inline constexpr int LengthBitsPerByte = 7;
inline constexpr std::uint8_t LengthContinues = 0x80;
inline constexpr int MaxLengthBytes = 5;

/// Values within values. The game nests fewer than ten deep.
inline constexpr int MaxDepth = 100;

/// Counts one level of nesting for as long as it lives.
class Nesting {
public:
    explicit Nesting(int& depth) : depth(depth) {
        if (depth == MaxDepth)
            throw FormatError("Values are nested too deeply.");
        ++depth;
    }
    Nesting(const Nesting&) = delete;
    Nesting& operator=(const Nesting&) = delete;
    ~Nesting() { --depth; }

private:
    int& depth;
};

} // namespace KestrelEngine::SaveFormat
