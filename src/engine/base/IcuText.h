#pragma once

#include <string>
#include <string_view>
#include <unicode/unistr.h>

/// Between the engine's UTF-8 and ICU's strings. For the engine's sources only.
namespace Vantor::IcuText {

inline icu::UnicodeString From(std::string_view text) {
    return icu::UnicodeString::fromUTF8(text);
}

inline std::string ToUtf8(const icu::UnicodeString& text) {
    std::string result;
    return text.toUTF8String(result);
}

} // namespace Vantor::IcuText
