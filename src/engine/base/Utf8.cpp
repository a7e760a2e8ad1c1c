/*
 * Converts between UTF-8 and code points, replacing what is invalid in either direction. Sanitize,
 * IsValid, Length and Truncate are built on Decode and Encode, so they copy the whole text.
 */
#include "engine/base/Utf8.h"

#include <cstdint>
#include <unicode/utf8.h>

namespace Vantor::Utf8 {
namespace {

constexpr char32_t ReplacementCharacter = 0xfffd;
constexpr std::string_view ByteOrderMark = "\xef\xbb\xbf";

} // namespace

std::u32string Decode(std::string_view text) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    std::u32string codePoints;
    for (std::size_t position = 0; position < text.size();) {
        UChar32 codePoint = 0;
        // Moves position past what it read, which is what ends the loop.
        U8_NEXT_OR_FFFD(bytes, position, text.size(), codePoint);
        codePoints += char32_t(codePoint);
    }
    return codePoints;
}

std::string Encode(std::u32string_view codePoints) {
    std::string text;
    for (const char32_t codePoint : codePoints) {
        // The append macro below does no checks, so surrogates and values above the Unicode range
        // are replaced first.
        const bool isValid = codePoint <= 0x10ffff && !U_IS_SURROGATE(codePoint);
        char bytes[U8_MAX_LENGTH];
        std::size_t length = 0;
        U8_APPEND_UNSAFE(bytes, length, isValid ? codePoint : ReplacementCharacter);
        text.append(bytes, length);
    }
    return text;
}

bool IsValid(std::string_view text) {
    // A U+FFFD properly encoded in the text survives the round trip and counts as valid.
    return Sanitize(text) == text;
}

std::string Sanitize(std::string_view text) {
    return Encode(Decode(text));
}

int Length(std::string_view text) {
    return int(Decode(text).size());
}

std::string Truncate(std::string_view text, int length) {
    // Cuts between code points, never inside one; a negative length gives an empty text.
    return Encode(Decode(text).substr(0, length > 0 ? std::size_t(length) : 0));
}

std::string_view SkipByteOrderMark(std::string_view text) {
    return text.substr(text.starts_with(ByteOrderMark) ? ByteOrderMark.size() : 0);
}

} // namespace Vantor::Utf8
