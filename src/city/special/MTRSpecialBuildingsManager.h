#pragma once

#include "core/services/SingletonComponent.h"
#include "engine/scene/Template.h"

namespace KestrelEngine {
struct GridIndex;
}

namespace MTR {

class MTRBuilding;
class MTRCurrencyExchangeOffice;
class MTRExpansions;

/// Places what no shop sells, wherever it is missing at start: hydro stations, dam, trading center, exchange office.
class MTRSpecialBuildingsManager : public SingletonComponent<MTRSpecialBuildingsManager> {
public:
    Template HydroStationTemplate;
    Template DamTemplate;
    Template TradingCenterTemplate;
    Template CurrencyExchangeOfficeTemplate;
    Ref<MTRExpansions> expansions;

    /// Must come after the saved city is placed.
    void OnFirstFrame() override;

    bool IsUnlocked(GridIndex index) const;

    /// Keeps only the most advanced trading center, exchange office and world bank.
    void CheckAndRemoveDoubleSpecials();
    // These two remove one of the pair and give the other.
    MTRBuilding& RemoveDoubleBuilding(MTRBuilding& b1, MTRBuilding& b2);
    MTRCurrencyExchangeOffice& RemoveDoubleCurrencyExchangeOffice(MTRCurrencyExchangeOffice& c1,
                                                                  MTRCurrencyExchangeOffice& c2);
    static bool AIsBetterThenB(const MTRBuilding& a, const MTRBuilding& b);
    void RemoveSpecial(SceneObject& special);

private:
    void PlaceIfFree(const Template& special, GridIndex cell);
    void PlaceOnLockedLand(const Template& special, GridIndex cell, int stepU, int stepV);
};

} // namespace MTR
