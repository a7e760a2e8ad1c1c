#pragma once

/// The game's three currencies, as a `Currencies` amount names them.
namespace MTR::CurrencyNames {

inline constexpr char Cash[] = "Cash";
inline constexpr char Gold[] = "Gold";
inline constexpr char XP[] = "XP";

} // namespace MTR::CurrencyNames
