#include "engine/base/Guid.h"

#include "engine/base/Encoding.h"
#include "engine/base/Strings.h"

#include <algorithm>
#include <system_error>
#include <unistd.h>

namespace Vantor {

Guid Guid::NewGuid() {
    Guid guid;
    if (getentropy(guid.bytes.data(), guid.bytes.size()) != 0)
        throw std::system_error(errno, std::generic_category(), "No entropy for a GUID");
    // The version and variant bits of a random UUID.
    guid.bytes[6] = (guid.bytes[6] & 0x0f) | 0x40;
    guid.bytes[8] = (guid.bytes[8] & 0x3f) | 0x80;
    return guid;
}

std::optional<Guid> Guid::TryParse(std::string_view text) {
    Guid guid;
    const auto parsed = Encoding::FromHex(Strings::Replace(text, "-", ""));
    if (!parsed || parsed->size() != guid.bytes.size())
        return std::nullopt;
    std::ranges::copy(*parsed, guid.bytes.begin());
    return guid;
}

std::string Guid::ToString() const {
    std::string text = ToDigits();
    for (const std::size_t position : {8, 13, 18, 23})
        text.insert(position, 1, '-');
    return text;
}

std::string Guid::ToDigits() const {
    return Encoding::ToHex(bytes);
}

} // namespace Vantor
