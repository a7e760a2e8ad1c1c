#pragma once

#include "services/notifications/Notifier.h"

namespace MTR {

/// Calls the native scheduler plug-in.
class AndroidNotifier : public INotifier {
public:
    void RegisterForNotifications() override;
    void ScheduleNotification(const NativeNotification& notification) override;
    void CancelAllNotifications() override;
};

} // namespace MTR
