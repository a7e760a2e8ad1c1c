#include "engine/base/Encoding.h"

#include "engine/base/Utf8.h"

#include "engine/base/Strings.h"

#include <fmt/core.h>
#include <sodium/utils.h>

namespace Vantor::Encoding {
namespace {

constexpr int Base64Variant = sodium_base64_VARIANT_ORIGINAL;

bool IsUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

} // namespace

std::string ToBase64(ByteSpan bytes) {
    std::string text(sodium_base64_encoded_len(bytes.size(), Base64Variant), '\0');
    sodium_bin2base64(text.data(), text.size(), bytes.data(), bytes.size(), Base64Variant);
    text.pop_back();
    return text;
}

std::optional<Bytes> FromBase64(std::string_view text) {
    Bytes bytes(text.size() + 1);
    std::size_t length = 0;
    if (sodium_base642bin(bytes.data(), bytes.size(), text.data(), text.size(), " \t\r\n", &length, nullptr,
                          Base64Variant) != 0)
        return std::nullopt;
    bytes.resize(length);
    return bytes;
}

Bytes ToAscii(std::string_view text) {
    Bytes ascii;
    for (const char32_t character : Utf8::Decode(text))
        ascii.push_back(character < 0x80 ? std::uint8_t(character) : '?');
    return ascii;
}

std::string ToHex(ByteSpan bytes) {
    std::string text;
    for (const std::uint8_t byte : bytes)
        text += fmt::format("{:02x}", byte);
    return text;
}

std::optional<Bytes> FromHex(std::string_view text) {
    Bytes bytes(text.size() / 2 + 1);
    std::size_t length = 0;
    if (sodium_hex2bin(bytes.data(), bytes.size(), text.data(), text.size(), nullptr, &length, nullptr) != 0)
        return std::nullopt;
    bytes.resize(length);
    return bytes;
}

std::string PercentEncode(std::string_view text) {
    std::string encoded;
    for (const char character : text) {
        if (IsUnreserved(character))
            encoded += character;
        else
            encoded += fmt::format("%{:02X}", std::uint8_t(character));
    }
    return encoded;
}

std::string FormEncode(std::string_view text) {
    return Strings::Replace(PercentEncode(text), "%20", "+");
}

std::string PercentDecode(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto escaped = text[i] == '%' && i + 2 < text.size() ? FromHex(text.substr(i + 1, 2)) : std::nullopt;
        decoded += escaped ? char(escaped->front()) : text[i];
        if (escaped)
            i += 2;
    }
    return decoded;
}

std::string FormDecode(std::string_view text) {
    return PercentDecode(Strings::Replace(text, "+", " "));
}

} // namespace Vantor::Encoding
