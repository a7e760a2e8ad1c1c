/*
 * Keeps a list of notifications that can be edited by hand and offers it as a reminder source from
 * construction on.
 */
#include "services/notifications/TestNotificationsManager.h"

#include "services/notifications/MTRLocalNotificationManager.h"

#include <stdexcept>

namespace MTR {

TestNotificationsManager::TestNotificationsManager() {
    if (MTRLocalNotificationManager* manager = MTRLocalNotificationManager::InstanceIfAvailable())
        manager->HasNotification(this);
}

void TestNotificationsManager::AddTestNotification(int seconds, std::string description, bool sound) {
    // Seconds are not checked here; an entry of 0 stays in the list but is dropped when the
    // manager plans.
    _testNotifications.emplace_back(seconds, std::move(description), sound);
}

void TestNotificationsManager::DeleteTestNotification(int index) {
    // std::ssize is signed, so the comparison with an int index stays signed too.
    if (index < 0 || index >= std::ssize(_testNotifications))
        throw std::out_of_range("There is no such test notification.");
    _testNotifications.erase(_testNotifications.begin() + index);
}

} // namespace MTR
