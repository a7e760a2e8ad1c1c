#pragma once

#include "city/buildings/MTRCommercialBuilding.h"
#include "engine/base/Event.h"
#include "engine/base/OrderedMap.h"

namespace MTR {

class MTRVehicleManager;

/// A shop that earns only when a train calls: its profit of a minute, times the minutes that the train has driven. The
/// train waits until the profit is collected. It needs plain rails along the whole of its platform side.
class MTRTrainStation : public MTRCommercialBuilding {
public:
    static constexpr char MissingRailsBalloonKey[] = "MissingRailsBalloon";

    Vantor::Template MissingRailsBalloon;
    /// The last piece of the platform for each heading. Empty while rails are missing.
    OrderedMap<GridIndex, Direction> TrainStops;

    // Each of these sends a waiting train on.
    Event<> ProfitCollected;
    Event<> StatusChange;
    Event<> StartUpgrading;
    Event<> DemolishStart;

    /// Staffed, fully powered, in its place and not being upgraded.
    bool IsOperational() const;
    /// The seconds that the waiting train has driven; 0 without one. It is not saved.
    int ProfitMultiplyer() const { return _profitMultiplyer; }
    /// The profit is then offered in the next frame.
    void SetProfitMultiplyer(int value);

    Currencies Profit() const override;
    bool IsProfitMaxed(const Currencies& profit) const override;
    void CollectProfit(const Currencies& profit, bool maxed) override;
    /// Also looks for the rails.
    bool CheckForRoad() override;

    std::string GetTimeUntilProfitString(const std::string& timeLeftString) const override;
    std::string GetCurrentProfitString() const override;
    std::string GetUpgradeOptionCommercialString() const override;

    void OnDeserialized() override;
    void OnGridTileStatusChanged(GridTile::Status oldStatus) override;
    void OnConstructionCompleted() override;
    void OnDemolishStarted() override;
    void OnUpgradeStarted() override;
    void OnRemoved() override;

protected:
    Routine WaitForProfit() override;

private:
    void FindStops();
    void EndCall(const Event<>& reason);
    void Register();
    void Unregister();

    int _profitMultiplyer = 0;
    Ref<MTRVehicleManager> registeredWith;
};

} // namespace MTR
