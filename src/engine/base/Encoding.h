#pragma once

#include "engine/base/Bytes.h"

#include <optional>

namespace Vantor::Encoding {

std::string ToBase64(ByteSpan bytes);
/// White space is skipped; padding is required.
std::optional<Bytes> FromBase64(std::string_view text);

/// A character outside ASCII becomes "?".
Bytes ToAscii(std::string_view text);

/// Lower case.
std::string ToHex(ByteSpan bytes);
std::optional<Bytes> FromHex(std::string_view text);

/// Writes "%XX" for every byte but letters, digits and "-._~": safe as one path segment or query value.
std::string PercentEncode(std::string_view text);
/// As `PercentEncode`, but a blank becomes "+".
std::string FormEncode(std::string_view text);
/// A malformed escape stays as it is.
std::string PercentDecode(std::string_view text);
std::string FormDecode(std::string_view text);

} // namespace Vantor::Encoding
