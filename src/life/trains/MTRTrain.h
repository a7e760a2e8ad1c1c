#pragma once

#include "engine/scene/Template.h"
#include "world/vehicles/Vehicle.h"

#include <deque>

namespace MTR {

class MTRTrainStation;
class MTRVehicleManager;
class TrainSmoke;

/// One wagon of a train. The vehicle manager spawns only the locomotive, which couples and uncouples the others,
/// chooses the way, passes each turn back along the train, and stops it at stations.
///
/// The wagons keep their distance only by their equal speed, so `minSpeed` and `maxSpeed` must be the same.
class MTRTrain : public Vehicle {
public:
    /// The look of a wagon.
    struct Wagon {
        /// By `Direction`.
        std::array<Sprite, 4> WagonSprites;
    };

    /// Shared by the wagons of a train, from the tail to the locomotive.
    using WagonChain = std::vector<Ref<MTRTrain>>;

    /// A station's profit is that of a ride of this many seconds.
    static constexpr int RailsPerMinuteBase = 60;
    /// From the middle of one wagon to the next, in cells.
    static constexpr float WagonDistance = 1.65f;

    /// The vehicle manager's `trainTemplate` when none is set.
    Template _wagonTemplate;
    /// Makes the other end of the list the locomotive.
    bool Reversed = false;
    /// The funnel, by `Direction`.
    std::array<Vector2, 4> particleSystemOffsets;
    // Of a set of several looks, the last is never chosen.
    Wagon LocomotiveSprites;
    std::vector<Wagon> WagonSprites;
    Wagon LastWagonSprites;
    Wagon XMasLocomotiveSprites;
    std::vector<Wagon> XMasWagonSprites;
    /// Unique within its train.
    int WagonId = 0;

    // The train

    const std::shared_ptr<WagonChain>& WagonList() const { return _wagonList; }
    void SetWagonList(std::shared_ptr<WagonChain> wagons) { _wagonList = std::move(wagons); }
    /// Also true of a wagon that has no train yet.
    bool IsLocomotive() const;
    bool IsLastWagon() const;
    MTRTrain* GetPreviousOrNextWagon(bool previous) const;
    /// The one behind, and the one in front; null at the ends.
    MTRTrain* nextWagon() const { return GetPreviousOrNextWagon(!Reversed); }
    MTRTrain* previousWagon() const { return GetPreviousOrNextWagon(Reversed); }

    /// Behind the locomotive: one, and one more for every second level of the best station.
    int DetermineWagonCount();
    /// Null, with a logged error, for a template without an `MTRTrain`.
    static MTRTrain* CreateWagon(const Template& source, GridPoint at, GridPoint target, Direction heading,
                                 int onRoadType, bool isLast);
    /// Takes the look that goes with its place in the train and with the season.
    void InitializeSprites();
    void OnChristmasSettingChanged();
    void DebugList() const;

    // Stopping

    bool IsStopped() const { return _stopped; }
    void StopTrain();
    void ContinueTrain();
    /// The same for this wagon alone.
    void Stop() { _stopped = true; }
    void Continue();
    void UnbindStationEvents();
    void OnStationProfit() { ContinueTrain(); }
    void OnStationStatusChange() { ContinueTrain(); }

    // The way

    /// The turns that this wagon has yet to take, the next one first.
    const std::deque<Direction>& NextDirections() const { return _nextDirections; }
    void PushNextDirection(Direction heading) { _nextDirections.push_back(heading); }
    /// Without one the wagon is stuck.
    Direction PopNextDirection();
    static std::vector<Direction> GetReverseDirections(const std::vector<Direction>& directions);

    GridPoint CurrentTargetLocation() const { return targetLocation; }
    void SetCurrentTargetLocation(GridPoint target) { targetLocation = target; }
    void InitializeMoving(GridPoint at, Direction heading, GridPoint target);
    void SetTargetLocationWhenTurningAround();

    void OnCreate() override;
    void OnFrame() override;
    void OnRemoved() override;
    void UpdatePosition(float dt) override;
    bool FindDirection(bool dontTurnBack) override;

private:
    /// -1 when it is not in the list.
    int _Index() const;
    int LastIndex() const { return int(_wagonList->size()) - 1; }
    MTRVehicleManager* VehicleManager();
    const Template& _WagonTemplate();

    void UpdateSmoke() const;
    void FitWagonCount();
    /// False when none could be made.
    bool CoupleWagon();
    void UncoupleTail();
    int UnusedWagonId() const;
    const Wagon& ChooseLook() const;

    MTRTrainStation* StationToCallAt();
    void CallAt(MTRTrainStation& station);
    void PassTurnBack() const;

    bool _stopped = false;
    Ref<TrainSmoke> _particleSystem;
    bool _creatingWagons = false;
    int _preferredWagonCount = 0;
    /// Since the last call at a station.
    int _railsDriven = 0;
    Ref<MTRTrainStation> _stoppedAtStation;
    std::shared_ptr<WagonChain> _wagonList = std::make_shared<WagonChain>();
    std::deque<Direction> _nextDirections;
    Ref<MTRVehicleManager> _vehicleManager;
};

} // namespace MTR
