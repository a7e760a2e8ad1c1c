#pragma once

#include "engine/scene/Component.h"
#include "services/notifications/PlannedNotification.h"

#include <array>

namespace MTR {

/// Six reminders to come back, from a week to eight months after the player left, in a new order each time.
class ComeBackNotificationsManager : public Component, public IHasNotification {
public:
    static constexpr int GetDaysInSeconds(int day) { return day * 86'400; }

    void OnFirstFrame() override;
    void OnRemoved() override;

    std::vector<PlannedNotification> GetNotifications() override;
    void LoadLocalisations();
    void RandomizedNotificationTexts();

private:
    std::array<std::string, 7> _possibleNotifications;
};

} // namespace MTR
