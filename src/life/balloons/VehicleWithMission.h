#pragma once

#include "core/Namespaces.h"
#include "engine/base/Ref.h"

namespace KestrelEngine {
class Vehicle;
}

namespace MTR {

class MTRSpeechBalloon;

/// A running mission. The feedback manager and the balloon's icon share it through a `std::shared_ptr`.
struct VehicleWithMission {
    /// May go before the mission ends.
    Ref<KestrelEngine::Vehicle> Vehicle;
    Ref<MTRSpeechBalloon> Mission;
    /// Seconds of real time.
    float StartTime = 0;
    float EndTime = 0;
};

} // namespace MTR
