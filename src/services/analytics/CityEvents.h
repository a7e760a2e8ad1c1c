#pragma once

#include "core/economy/Currencies.h"
#include "services/analytics/IGameEvent.h"

// Each of these reads the city's state when it is made, not when it is sent.

namespace MTR {

class BuildingAction : public IGameEvent {
public:
    enum class Actions { Construction, Upgrade, Destroy, Activate };

    BuildingAction(Actions action, std::string buildingKey);
    TrackingRecord Convert(const ITrackingEvent& kind) const override;

    const Actions Action;
    const std::string BuildingKey;
    const std::int64_t XPLevel;
};

/// Gold gained at the exchange office.
class CurrencyExchanged : public IGameEvent {
public:
    explicit CurrencyExchanged(std::int64_t gold);
    TrackingRecord Convert(const ITrackingEvent& kind) const override;

    const std::int64_t Gold;
    const std::int64_t XPLevel;
};

/// A snapshot of the city as it reaches a level.
class LevelUp : public IGameEvent {
public:
    LevelUp();
    /// With the city's profit per hour as `MTRGameState::CalculateProfitPerHour` gave it, which walks every tile: a
    /// gain through several levels works it out once for all.
    explicit LevelUp(const Currencies& profitPerHour);
    std::vector<TrackingRecord> ConvertToMany(const ITrackingEvent& kind) const override;

    const int Level;
    const std::int64_t ProfitPerHour;
    const int Expansions;
    const int Population;
    const int Happiness;
    const int Jobs;
    const int MinutesPlayed;
};

} // namespace MTR
