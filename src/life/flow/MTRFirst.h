#pragma once

#include "core/Namespaces.h"
#include "engine/scene/Component.h"

#include <array>

namespace MTR {

/// What the process needs before the island: number format, persistent managers and up-to-date storage keys.
class MTRFirst : public Component {
public:
    void OnCreate() override;
    void OnFirstFrame() override { ManageMigrations(); }

    /// The city state's keys that the migration removes. The rating prompt may write them again while playing, so a
    /// city comes and goes with them: their absence is no damage.
    static constexpr std::array<const char*, 4> RemovedCityStateKeys = {
        "lastRatingPopupVersion", "shownRatingPopupVersion", "lastRatingPopupTime", "ratingPopupCount"};

    static void ManageMigrations();
};

} // namespace MTR
