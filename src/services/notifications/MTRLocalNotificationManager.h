#pragma once

#include "core/services/SingletonComponent.h"
#include "services/notifications/PlannedNotification.h"

namespace MTR {

/// Gathers the reminders of all sources and schedules them for the time the game is away.
class MTRLocalNotificationManager : public SingletonComponent<MTRLocalNotificationManager> {
public:
    void OnCreate() override;

    /// A source is also a `Trackable`, and is forgotten when it goes.
    void HasNotification(IHasNotification* source);
    void NoLongerHasNotification(IHasNotification* source);

    void RequestPermissions();
    /// Replaces whatever was scheduled, and gives what is scheduled now.
    const std::vector<PlannedNotification>& SetNotifications();
    void CancelAllNotifications();

private:
    /// The sources that still exist, in the order they registered.
    std::vector<IHasNotification*> Sources() const;

    std::vector<Ref<Trackable>> _hasNotifications;
    std::vector<PlannedNotification> _plannedNotifications;
};

} // namespace MTR
