#pragma once

#include <string>
#include <string_view>

/// Bytes that are not UTF-8 read as U+FFFD.
namespace Vantor::Utf8 {

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view codePoints);

bool IsValid(std::string_view text);
/// The text with whatever is not UTF-8 replaced.
std::string Sanitize(std::string_view text);

/// In code points.
int Length(std::string_view text);
/// The first `length` code points.
std::string Truncate(std::string_view text, int length);
/// Without a leading byte order mark.
std::string_view SkipByteOrderMark(std::string_view text);

} // namespace Vantor::Utf8
