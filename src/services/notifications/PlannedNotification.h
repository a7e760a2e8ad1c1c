#pragma once

#include "core/Namespaces.h"

#include <string>
#include <vector>

namespace MTR {

struct PlannedNotification {
    PlannedNotification(int seconds, std::string description, bool sound)
        : Seconds(seconds), Description(std::move(description)), Sound(sound) {}

    static PlannedNotification Empty() { return {0, "", false}; }
    bool IsValid() const { return Seconds > 0; }

    /// From the moment of planning.
    int Seconds;
    /// Already localized.
    std::string Description;
    bool Sound;
};

/// A source of reminders, asked afresh each time the game is paused or quits.
class IHasNotification {
public:
    virtual ~IHasNotification() = default;
    virtual std::vector<PlannedNotification> GetNotifications() = 0;
};

} // namespace MTR
