/*
 * Controls the invite button and credits shares. CheckShareAvailable sets the button and, through
 * a timer, keeps calling itself; SetShared hides the button, counts the invited friend and records
 * the time that later checks read.
 */
#include "services/rating/MTRSharingManager.h"

#include "core/scheduling/TimerManager.h"
#include "core/storage/StoredValue.h"
#include "life/achievements/MTRAchievementManager.h"
#include "ui/hud/HUDState.h"

namespace MTR {
namespace {

// Hours, minutes and seconds: two hours here, twenty seconds below.
constexpr TimeSpan CoolDown{2, 0, 0};
constexpr TimeSpan CheckInterval{0, 0, 20};

void ShowInviteButton(bool shown) {
    const auto huds = SceneObject::FindAll<HUDState>();
    if (huds.empty())
        Log::Warning("HUDState not found.");
    else
        huds.front()->SetInviteButtonState(shown);
}

} // namespace

void MTRSharingManager::CheckShareAvailable() {
    // The timer calls this same method, so the test keeps each tick from creating another.
    if (!_timer)
        _timer = TimerManager::Instance()->CreateClockTimer(DateTimeKind::Local, CheckInterval,
                                                            {this, &MTRSharingManager::CheckShareAvailable});
    // Zero stands for no share yet and is tested first, so it is never converted to a date.
    ShowInviteButton(_lastShareTime == 0 || DateTime::UtcNow() - DateTime::FromFileTime(_lastShareTime) >= CoolDown);
}

void MTRSharingManager::SetShared() {
    ShowInviteButton(false);
    const auto achievements = SceneObject::FindAll<MTRAchievementManager>();
    if (achievements.empty()) {
        Log::Warning("Unable to find object of type MTRAchievementManager.");
        return;
    }
    // Reached only when an achievement manager exists; the time is recorded after the count.
    achievements.front()->InviteFriends().Add(1);
    Log::Info("AddNumberOfFriendsInvited(1)");
    _lastShareTime = DateTime::UtcNow().ToFileTime();
}

} // namespace MTR
