#pragma once

#include "core/storage/StoredForward.h"
#include "engine/base/Decimal.h"
#include "engine/base/OrderedMap.h"

namespace MTR {

/// The factors with which the server tunes prices and profits. The web service owns the one instance.
class Multipliers {
public:
    static constexpr char CommercialBuildingCostCashName[] = "commercialBuildingCostCashMultiplier";
    static constexpr char CommercialBuildingCostGoldName[] = "commercialBuildingCostGoldMultiplier";
    static constexpr char CommunityBuildingCostCashName[] = "communityBuildingCostCashMultiplier";
    static constexpr char CommunityBuildingCostGoldName[] = "communityBuildingCostGoldMultiplier";
    static constexpr char ResidentialBuildingCostCashName[] = "residentialBuildingCostCashMultiplier";
    static constexpr char ResidentialBuildingCostGoldName[] = "residentialBuildingCostGoldMultiplier";
    static constexpr char UpspeedCostCashName[] = "upspeedCostCashMultiplier";
    static constexpr char UpspeedCostGoldName[] = "upspeedCostGoldMultiplier";
    static constexpr char CommercialBuildingProfitName[] = "commercialBuildingProfitMultiplier";
    static constexpr Decimal MinumumModifierValue = 0.1_m;

    static Decimal ClampMultiplier(Decimal value);

    // A factor that is missing, is no number or is above 1000 keeps its value.
    void SetStoredData(const StoredDictionary& values);
    void HandlePullResponse(const OrderedMap<std::string, std::string>& values);
    /// What `SetStoredData` reads, checked as the save file loads (see `StoredCheck`).
    static void CheckStored(StoredCheck& check, const StoredDictionary& values);
    /// Writes all nine in the form that `SetStoredData` reads.
    void Store(StoredDictionary& values) const;

    Decimal CommercialBuildingCostCashMultiplier = 1;
    Decimal CommercialBuildingCostGoldMultiplier = 1;
    Decimal CommunityBuildingCostCashMultiplier = 1;
    Decimal CommunityBuildingCostGoldMultiplier = 1;
    Decimal ResidentialBuildingCostCashMultiplier = 1;
    Decimal ResidentialBuildingCostGoldMultiplier = 1;
    Decimal UpspeedCostCashMultiplier = 1;
    Decimal UpspeedCostGoldMultiplier = 1;
    Decimal CommercialBuildingProfitMultiplier = 1;

private:
    /// A value that is missing or too large to be meant leaves the factor as it is.
    void Take(Decimal Multipliers::*factor, std::optional<Decimal> value);
};

} // namespace MTR
