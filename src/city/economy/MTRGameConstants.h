#pragma once

#include "core/Namespaces.h"
#include "engine/base/DateTime.h"
#include "engine/base/Decimal.h"

#include <string>

/// The application's identifiers and links, which are settings, and the fixed numbers of the price rules.
namespace MTR::MTRGameConstants {

std::string AppIdentifier();
/// The store identifier that cross-promotion is given.
std::string XSellAppId();
/// This game's page in the store.
std::string UpdateUrl();

std::string FacebookUrl();
std::string TwitterUrl();
std::string WallOfFameUrl();
std::string TermsOfServiceUrl();
std::string PrivacyPolicyUrl();
std::string MakerWebsiteUrl();
std::string MakerSocialUrl();

DateTime UnixOriginTimestamp();

/// Hours of the city's income that the first land block costs, and that each further block adds.
inline constexpr Decimal BaseRoiExpansion = 0.75_m;
inline constexpr Decimal ExtraRoiExpansion = 0.22_m;
inline constexpr Decimal MinProfitPerHourForCashCost = 100000;
/// What one gold of a building's price counts for when its upgrades are priced.
inline constexpr Decimal GoldToCashFactor = 25000;
inline constexpr Decimal MinimumSpeedupCostCash = 750;
inline constexpr Decimal SpeedupCashCostFactor = 10;
inline constexpr Decimal FactorForSpeedupCostCash = 1;

} // namespace MTR::MTRGameConstants
