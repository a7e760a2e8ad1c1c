/*
 * Supplies the reminders that fall due after a long absence. The component registers with
 * MTRLocalNotificationManager on its first frame and signs off when removed; in between, the
 * manager calls GetNotifications, which loads the texts, shuffles them and pairs them with the
 * days.
 */
#include "services/notifications/ComeBackNotificationsManager.h"

#include "engine/base/Format.h"
#include "engine/base/Random.h"
#include "engine/text/Localization.h"
#include "services/notifications/MTRLocalNotificationManager.h"

namespace MTR {
namespace {

// May not hold more entries than there are texts, since each day takes its own.
constexpr int ReminderDays[] = {7, 15, 30, 60, 120, 240};

} // namespace

void ComeBackNotificationsManager::OnFirstFrame() {
    MTRLocalNotificationManager::Instance()->HasNotification(this);
}

void ComeBackNotificationsManager::OnRemoved() {
    if (MTRLocalNotificationManager* manager = MTRLocalNotificationManager::InstanceIfAvailable())
        manager->NoLongerHasNotification(this);
}

std::vector<PlannedNotification> ComeBackNotificationsManager::GetNotifications() {
    LoadLocalisations();
    RandomizedNotificationTexts();
    std::vector<PlannedNotification> reminders;
    // The current size is the index of the next text. Seven texts for six days leave one unused
    // and repeat none.
    for (const int day : ReminderDays)
        reminders.emplace_back(GetDaysInSeconds(day), _possibleNotifications[reminders.size()], false);
    return reminders;
}

void ComeBackNotificationsManager::LoadLocalisations() {
    int number = 0;
    // Keys count from 1, so the texts run from come_back_notification1 to come_back_notification7.
    for (std::string& text : _possibleNotifications)
        text = Localization::Get(Format("come_back_notification{0}", ++number));
}

void ComeBackNotificationsManager::RandomizedNotificationTexts() {
    const int count = int(_possibleNotifications.size());
    // A Fisher-Yates shuffle: each place swaps with itself or a later one, so settled places stay
    // put.
    for (int i = 0; i < count; ++i)
        std::swap(_possibleNotifications[std::size_t(i)], _possibleNotifications[std::size_t(Random::Range(i, count))]);
}

} // namespace MTR
