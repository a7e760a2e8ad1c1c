#pragma once

#include "engine/base/Ref.h"
#include "services/notifications/PlannedNotification.h"

namespace MTR {

/// A source of hand-made notifications, for trying out the device's scheduler. It registers itself when the manager
/// exists.
class TestNotificationsManager : public Trackable, public IHasNotification {
public:
    TestNotificationsManager();

    void AddTestNotification(int seconds, std::string description, bool sound);
    /// Throws `std::out_of_range`.
    void DeleteTestNotification(int index);
    void ClearNotifications() { _testNotifications.clear(); }

    const std::vector<PlannedNotification>& TestNotifications() const { return _testNotifications; }
    std::vector<PlannedNotification> GetNotifications() override { return _testNotifications; }

private:
    std::vector<PlannedNotification> _testNotifications;
};

} // namespace MTR
