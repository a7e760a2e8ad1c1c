#pragma once

#include "core/Namespaces.h"

#include <string>

namespace MTR {

/// What is handed to the device's scheduler.
struct NativeNotification {
    NativeNotification(int seconds, std::string title, std::string description, bool sound, int badgeCount)
        : Title(std::move(title)), BadgeCount(badgeCount), Seconds(seconds), Description(std::move(description)),
          Sound(sound) {}

    std::string ToString() const;

    std::string Title;
    int BadgeCount;
    int Seconds;
    std::string Description;
    bool Sound;
};

class INotifier {
public:
    virtual ~INotifier() = default;

    virtual void RegisterForNotifications() = 0;
    virtual void ScheduleNotification(const NativeNotification& notification) = 0;
    virtual void CancelAllNotifications() = 0;
};

/// The device's scheduler of local notifications. A failure is logged, never thrown.
namespace Notifier {

inline constexpr bool IsAvailableOnPlatform = true;

void RequestPermissions();
void ScheduleNotification(const NativeNotification& notification);
/// One that no cancelling in this run takes back.
void ScheduleLastingNotification(const NativeNotification& notification);
void CancelAllNotifications();

} // namespace Notifier
} // namespace MTR
