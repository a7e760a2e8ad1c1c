/*
 * Keeps a list of reminder sources and turns their plans into scheduled notifications.
 * SetNotifications cancels the old ones, asks each living source for its plans, numbers the badges
 * and hands the result to Notifier. Sources register and leave through HasNotification and
 * NoLongerHasNotification. A failed island start blocks both replacing and cancelling.
 */
#include "services/notifications/MTRLocalNotificationManager.h"

#include "core/settings/NativeGameVersion.h"
#include "life/flow/IslandStartWatch.h"
#include "life/settings/MTRSettings.h"
#include "online/web/MTRWebService.h"
#include "services/notifications/Notifier.h"

namespace MTR {
namespace {

bool UsesBadges() {
    const MTRWebService* webService = MTRWebService::InstanceIfAvailable();
    // Badges are used unless a web service exists and says otherwise.
    return !webService || webService->UseBadge();
}

} // namespace

void MTRLocalNotificationManager::OnCreate() {
    SingletonComponent::OnCreate();
    if (_isValidNewInstance)
        RequestPermissions();
}

void MTRLocalNotificationManager::HasNotification(IHasNotification* source) {
    // A second registration is refused, as it would schedule every reminder of that source twice.
    // The reference cast below throws std::bad_cast for a source that is not a Trackable.
    if (std::ranges::count(Sources(), source) > 0)
        Log::Warning("HasNotifications already contains this IHasNotification!");
    else
        _hasNotifications.emplace_back(dynamic_cast<Trackable&>(*source));
}

void MTRLocalNotificationManager::NoLongerHasNotification(IHasNotification* source) {
    if (std::erase(_hasNotifications, dynamic_cast<Trackable*>(source)) == 0)
        Log::Warning("HasNotifications doesn't contain this IHasNotification!");
}

void MTRLocalNotificationManager::RequestPermissions() {
    Notifier::RequestPermissions();
}

const std::vector<PlannedNotification>& MTRLocalNotificationManager::SetNotifications() {
    // A city that failed to load would plan from what it could not read; the reminders of the last good run stay.
    if (IslandStartWatch::StartFailed())
        return _plannedNotifications;
    // Cancelling comes before the settings check, so with notifications turned off the old ones
    // still go and the returned list is empty.
    CancelAllNotifications();
    if (!MTRSettings::Instance().NotificationsEnabled())
        return _plannedNotifications;

    // GetNotifications returns by value, so moving out of the result leaves the source's own list
    // intact. Plans of zero or negative seconds are dropped.
    for (IHasNotification* source : Sources())
        for (PlannedNotification& planned : source->GetNotifications())
            if (planned.IsValid())
                _plannedNotifications.push_back(std::move(planned));

    const bool usesBadges = UsesBadges();
    // Badge numbers must rise in the order of arrival: plans for 300 and 60 seconds are sorted to
    // 60 and 300 and get badges 1 and 2. Equal times keep their order of registration. Without
    // badges each gets 0 and needs no sorting.
    if (usesBadges)
        std::ranges::stable_sort(_plannedNotifications, {}, &PlannedNotification::Seconds);
    int badge = 0;
    for (const PlannedNotification& planned : _plannedNotifications)
        Notifier::ScheduleNotification({planned.Seconds, NativeGameVersion::GameTitle(), planned.Description,
                                        planned.Sound, usesBadges ? ++badge : 0});
    return _plannedNotifications;
}

void MTRLocalNotificationManager::CancelAllNotifications() {
    if (IslandStartWatch::StartFailed())
        return;
    _plannedNotifications.clear();
    Notifier::CancelAllNotifications();
}

std::vector<IHasNotification*> MTRLocalNotificationManager::Sources() const {
    std::vector<IHasNotification*> sources;
    // A reference whose object is gone reads as null and is skipped.
    for (Trackable* registered : _hasNotifications)
        if (registered)
            sources.push_back(dynamic_cast<IHasNotification*>(registered));
    return sources;
}

} // namespace MTR
