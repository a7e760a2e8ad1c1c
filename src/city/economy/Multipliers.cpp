/*
 * Loads, checks, saves and updates the factors by looping over one table that ties each key to its
 * member. Saved values and the server's texts both end in the same acceptance step, so the same
 * limits hold for either source.
 */
#include "city/economy/Multipliers.h"
#include "core/storage/StoredCheck.h"
#include "core/storage/StoredValue.h"

namespace MTR {
namespace {

/// A larger one is taken for a mistake: it could overflow a price.
constexpr Decimal LargestFactor = 1000;

struct Factor {
    const char* key;
    // A pointer to the member, not to a value, so the one constant table serves whichever instance
    // the loop runs on.
    Decimal Multipliers::*value;
};

// A new factor needs its entry here. Without one, none of the loops below would load, check, save
// or update it.
constexpr Factor Factors[] = {
    {Multipliers::CommercialBuildingCostCashName, &Multipliers::CommercialBuildingCostCashMultiplier},
    {Multipliers::CommercialBuildingCostGoldName, &Multipliers::CommercialBuildingCostGoldMultiplier},
    {Multipliers::CommunityBuildingCostCashName, &Multipliers::CommunityBuildingCostCashMultiplier},
    {Multipliers::CommunityBuildingCostGoldName, &Multipliers::CommunityBuildingCostGoldMultiplier},
    {Multipliers::ResidentialBuildingCostCashName, &Multipliers::ResidentialBuildingCostCashMultiplier},
    {Multipliers::ResidentialBuildingCostGoldName, &Multipliers::ResidentialBuildingCostGoldMultiplier},
    {Multipliers::UpspeedCostCashName, &Multipliers::UpspeedCostCashMultiplier},
    {Multipliers::UpspeedCostGoldName, &Multipliers::UpspeedCostGoldMultiplier},
    {Multipliers::CommercialBuildingProfitName, &Multipliers::CommercialBuildingProfitMultiplier},
};

} // namespace

Decimal Multipliers::ClampMultiplier(Decimal value) {
    // Zero and negative values are raised to 0.1 too, so a factor can neither make a price vanish
    // nor turn its sign.
    return value <= MinumumModifierValue ? MinumumModifierValue : value;
}

void Multipliers::SetStoredData(const StoredDictionary& values) {
    for (const Factor& factor : Factors)
        Take(factor.value, values.TryGet<Decimal>(factor.key));
}

void Multipliers::CheckStored(StoredCheck& check, const StoredDictionary& values) {
    for (const Factor& factor : Factors) {
        check.Always(values, factor.key, factor.key);
        check.Expect<Decimal>(values, factor.key);
    }
}

void Multipliers::HandlePullResponse(const OrderedMap<std::string, std::string>& values) {
    for (const Factor& factor : Factors)
        Take(factor.value, Decimal::TryParse(values.GetOr(factor.key, "")));
}

void Multipliers::Take(Decimal Multipliers::*factor, std::optional<Decimal> value) {
    // The two ends are treated differently: 1001 is refused and the old factor stays, while 0.05
    // or -3 is accepted and becomes 0.1.
    if (value && *value <= LargestFactor)
        this->*factor = ClampMultiplier(*value);
}

void Multipliers::Store(StoredDictionary& values) const {
    // Uses the keys that loading looks up. A factor from 0.1 to 1000 comes back unchanged.
    for (const Factor& factor : Factors)
        values.Set(factor.key, this->*factor.value);
}

} // namespace MTR
