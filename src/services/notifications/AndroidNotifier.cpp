/*
 * Turns each notifier request into one call on the NotificationScheduler class, guarded so that a
 * failure is reported with the purpose of the call. No state is kept here.
 */
#include "services/notifications/AndroidNotifier.h"

#include "services/native/GuardedCall.h"

namespace MTR {
namespace {

void CallScheduler(const std::string& purpose, const std::string& method,
                   const std::vector<BridgeValue>& arguments = {}) {
    GuardedCall("[AndroidNotifier] Failed to " + purpose + ". Reason: {0}{1}Stacktrace:{1}{2}",
                [&] { AndroidBridge::Call(NativeClasses::NotificationScheduler, method, arguments); });
}

} // namespace

void AndroidNotifier::RegisterForNotifications() {
    CallScheduler("register for notifications", "registerForNotifications");
}

void AndroidNotifier::ScheduleNotification(const NativeNotification& notification) {
    // The arguments go by position, in an order that differs from the fields of
    // NativeNotification, so reordering the struct must not reorder this list.
    CallScheduler("schedule notification", "scheduleNotification",
                  {notification.Seconds, notification.Title, notification.Description, notification.Sound,
                   notification.BadgeCount});
}

void AndroidNotifier::CancelAllNotifications() {
    CallScheduler("cancel scheduled notifications", "cancelAllNotifications");
}

} // namespace MTR
