/*
 * Plans notifications through the manager and reads the result back from the desktop's
 * notification file. Sources make themselves known to the manager, and SetNotifications collects,
 * filters, sorts and numbers what they offer. Planned turns each entry into seconds from now and
 * its badge.
 */
#include "ServicesFixture.h"

#include "engine/base/Format.h"
#include "life/settings/MTRSettings.h"
#include "platform/AndroidBridge.h"
#include "platform/NativeClasses.h"
#include "platform/desktop/NotificationFile.h"
#include "services/notifications/ComeBackNotificationsManager.h"
#include "services/notifications/MTRLocalNotificationManager.h"
#include "services/notifications/TestNotificationsManager.h"

#include <set>

using namespace MTR;
using Testing::Texts;

namespace {

class NotificationsTest : public Testing::ServicesTest {
protected:
    NotificationsTest() {
        // Out of order on purpose, with two that must be dropped: 0 and -5 are not in the future.
        // The largest int checks that the due time does not overflow.
        for (const int seconds : {600, 0, 300, -5, INT32_MAX})
            source->AddTestNotification(seconds, "text", false);
    }

    /// "seconds:badge"
    Texts Planned() {
        manager.SetNotifications();
        Texts planned;
        for (const NotificationFile::Entry& entry : NotificationFile::Read())
            planned.push_back(Format("{0}:{1}", (entry.due - DateTime::UtcNow()).TotalSeconds(), entry.badge));
        return planned;
    }

    // Declared before the source, which registers with the manager as it is created. The optional
    // lets a test take the source away again.
    MTRLocalNotificationManager& manager = SceneObject::Create("Manager").AddComponent<MTRLocalNotificationManager>();
    std::optional<TestNotificationsManager> source{std::in_place};
};

TEST_F(NotificationsTest, ValidOnesAreScheduledOnceAndNumberedByTime) {
    manager.HasNotification(&*source);
    EXPECT_EQ(TakeLogged("HasNotifications already contains this IHasNotification!"), 1);
    // Planning twice must replace the first plan, not add to it: three entries, not six.
    Planned();
    EXPECT_EQ(Planned(), (Texts{"300:1", "600:2", "2147483647:3"}));

    MTRSettings::Instance().SetNotificationsEnabled(false);
    EXPECT_EQ(Planned(), Texts{});
}

TEST_F(NotificationsTest, AFailingSchedulerIsLoggedForEachAndPlanningGoesOn) {
    AndroidBridge::Current().Remove(NativeClasses::NotificationScheduler, "scheduleNotification");
    // The returned list holds the planned ones, even though none of them could be scheduled.
    EXPECT_EQ(manager.SetNotifications().size(), 3u);
    EXPECT_EQ(TakeLogged("[AndroidNotifier] Failed to schedule notification. Reason: "), 3);
}

TEST_F(NotificationsTest, TheComeBackSeriesHasSixDifferentTextsOverEightMonths) {
    source.reset();
    SceneObject::Create("ComeBack").AddComponent<ComeBackNotificationsManager>();
    // The component needs a frame before it offers its series.
    RunFrames();
    // These are 7, 15, 30, 60, 120 and 240 days of 86400 seconds.
    EXPECT_EQ(Planned(), (Texts{"604800:1", "1296000:2", "2592000:3", "5184000:4", "10368000:5", "20736000:6"}));
    std::set<std::string> texts;
    for (const NotificationFile::Entry& entry : NotificationFile::Read())
        texts.insert(entry.text);
    EXPECT_EQ(texts.size(), 6u);
    EXPECT_EQ(TakeLogged("come_back_notification"), 0) << "a text is missing from the table";
}

} // namespace
