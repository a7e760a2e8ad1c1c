/*
 * Splits, joins, trims, converts and parses UTF-8 text. Searching and splitting work on bytes,
 * while the case functions decode to code points and encode again. The number parsers share
 * TryParseNumber, and the throwing ones wrap it. Several functions lean on how std::string_view
 * treats npos, so take care when changing their index arithmetic.
 */
#include "engine/base/Strings.h"

#include "engine/base/Utf8.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <unicode/uchar.h>

namespace Vantor::Strings {
namespace {

constexpr std::size_t NotFound = std::string_view::npos;

// Maps one code point to one code point, so "ß" stays "ß" in upper case rather than becoming "SS".
// Bytes that are not UTF-8 come out as U+FFFD.
std::string MapCase(std::string_view text, UChar32 (*map)(UChar32)) {
    std::u32string codePoints = Utf8::Decode(text);
    for (char32_t& codePoint : codePoints)
        codePoint = char32_t(map(UChar32(codePoint)));
    return Utf8::Encode(codePoints);
}

template <class Number>
std::optional<Number> TryParseNumber(std::string_view text) {
    const std::string trimmed = Trim(text);
    // std::from_chars takes a minus but no plus, so a leading plus is skipped. In "+-5" it is left
    // in place, which makes the parse fail instead of giving -5.
    const bool hasPlus = trimmed.starts_with('+') && !trimmed.starts_with("+-");
    const char* end = trimmed.data() + trimmed.size();
    Number value = 0;
    const auto result = std::from_chars(trimmed.data() + hasPlus, end, value);
    // Stopping before the end rejects "12a". The finite check is for floating-point types, where
    // from_chars also reads "inf" and "nan".
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

template <class Number>
Number ParseNumber(std::string_view text) {
    if (const auto value = TryParseNumber<Number>(text))
        return *value;
    throw std::invalid_argument("Input string was not in a correct format.");
}

} // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
    return Split(text, std::string_view(&separator, 1));
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator would match at 0 for ever, so it skips the loop and the text comes back
    // as one piece.
    for (std::size_t end = 0; !separator.empty() && (end = text.find(separator)) != NotFound;) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::vector<std::string> SplitNonEmpty(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    for (std::size_t start = text.find_first_not_of(separators); start != NotFound;) {
        const std::size_t end = text.find_first_of(separators, start);
        // For the last piece end is npos; substr cuts the oversized count to what is left, and the
        // next search from npos finds nothing, which ends the loop.
        pieces.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return pieces;
}

std::string Join(std::string_view separator, const std::vector<std::string>& pieces) {
    std::string text;
    for (const std::string& piece : pieces) {
        // Compares addresses, not contents, so a later piece equal to the first still gets its
        // separator.
        if (&piece != &pieces.front())
            text += separator;
        text += piece;
    }
    return text;
}

std::string Trim(std::string_view text, std::string_view characters) {
    return TrimEnd(TrimStart(text, characters), characters);
}

std::string TrimStart(std::string_view text, std::string_view characters) {
    // When every character is trimmed the search gives npos, which substr would throw on; the size
    // gives an empty result instead.
    return std::string(text.substr(std::min(text.find_first_not_of(characters), text.size())));
}

std::string TrimEnd(std::string_view text, std::string_view characters) {
    // When nothing is to be kept, npos + 1 wraps round to 0 and the result is empty.
    return std::string(text.substr(0, text.find_last_not_of(characters) + 1));
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    // Replaced text is not searched again: "aaa" with "aa" to "b" splits into "" and "a" and gives
    // "ba". An empty `from` leaves the text unchanged.
    return Join(to, Split(text, from));
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != NotFound;
}

bool IsBlank(std::string_view text) {
    return text.find_first_not_of(WhiteSpace) == NotFound;
}

std::string ToLower(std::string_view text) {
    return MapCase(text, u_tolower);
}

std::string ToUpper(std::string_view text) {
    return MapCase(text, u_toupper);
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    // Upper case also unites letters that share a capital: "σ" and "ς" both become "Σ".
    return ToUpper(a) == ToUpper(b);
}

std::optional<int> TryParseInt(std::string_view text) {
    return TryParseNumber<int>(text);
}

std::optional<std::int64_t> TryParseInt64(std::string_view text) {
    return TryParseNumber<std::int64_t>(text);
}

std::optional<float> TryParseFloat(std::string_view text) {
    return TryParseNumber<float>(text);
}

std::optional<double> TryParseDouble(std::string_view text) {
    return TryParseNumber<double>(text);
}

std::optional<bool> TryParseBool(std::string_view text) {
    const std::string word = ToLower(Trim(text));
    if (word != "true" && word != "false")
        return std::nullopt;
    return word == "true";
}

int ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}

std::int64_t ParseInt64(std::string_view text) {
    return ParseNumber<std::int64_t>(text);
}

} // namespace Vantor::Strings
