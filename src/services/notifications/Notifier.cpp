/*
 * Gives the rest of the game plain functions over one AndroidNotifier. Notifier and lasting
 * notifications share one Scheduling object held in the process state, and cancelling schedules
 * the lasting ones again from that list.
 */
#include "services/notifications/Notifier.h"

#include "engine/base/Format.h"
#include "engine/base/Process.h"
#include "services/notifications/AndroidNotifier.h"

#include <vector>

namespace MTR {

std::string NativeNotification::ToString() const {
    return Format("[Sec: {0}; Title: '{1}'; Desc:'{2}'; Sound: {3}; BadgeCount: {4}]", Seconds, Title, Description,
                  Sound ? "Yes" : "No", BadgeCount);
}

namespace Notifier {
namespace {

struct Scheduling {
    AndroidNotifier _notifier;
    std::vector<NativeNotification> lasting;
};

Scheduling& Current() {
    return Process::State<Scheduling>();
}

} // namespace

void RequestPermissions() {
    Current()._notifier.RegisterForNotifications();
}

void ScheduleNotification(const NativeNotification& notification) {
    Current()._notifier.ScheduleNotification(notification);
}

void ScheduleLastingNotification(const NativeNotification& notification) {
    // Remembered as well as scheduled, so that CancelAllNotifications can restore it.
    Current().lasting.push_back(notification);
    ScheduleNotification(notification);
}

void CancelAllNotifications() {
    // The loop below uses plain ScheduleNotification, because the lasting variant would append to
    // the very vector being walked.
    Current()._notifier.CancelAllNotifications();
    // The device can only cancel all of them.
    for (const NativeNotification& notification : Current().lasting)
        ScheduleNotification(notification);
}

} // namespace Notifier
} // namespace MTR
