#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Vantor {

/// A 128-bit identifier; all zeros by default.
struct Guid {
    /// From the system's entropy, never from the game's seed: it may serve as a secret.
    static Guid NewGuid();
    /// With or without dashes.
    static std::optional<Guid> TryParse(std::string_view text);

    /// "0f8fad5b-d9cb-469f-a165-70867728950e"
    std::string ToString() const;
    /// The 32 digits without dashes.
    std::string ToDigits() const;

    auto operator<=>(const Guid&) const = default;

    std::array<std::uint8_t, 16> bytes{};
};

} // namespace Vantor
