// The part of Harborview that asks for a rating.

#include "city/controller/Harborview.h"
#include "city/state/MTRGameState.h"
#include "core/scheduling/Timing.h"
#include "core/settings/NativeGameVersion.h"
#include "services/ads/CrashWatchingInterstitialManager.h"
#include "ui/popups/PopupManager.h"

namespace MTR {
namespace {

constexpr char RatedVersionKey[] = "shownRatingPopupVersion";
constexpr char LastVersionKey[] = "lastRatingPopupVersion";
constexpr char LastTimeKey[] = "lastRatingPopupTime";
constexpr char CountKey[] = "ratingPopupCount";

constexpr double StartDelay = 120;
constexpr double CheckPeriod = 10;
constexpr int LeastLevel = 7;
constexpr double Day = 86400;

} // namespace

Routine Harborview::RatingPopupRoutine() {
    const Ref<MTRGameState> city = MTRGameState::Instance();
    const std::string version = NativeGameVersion::BuiltInVersion;
    // Any version stored here ends the routine for good, whereas the loop below compares with the
    // current version only.
    if (!city->Get(RatedVersionKey, "").empty())
        co_return;
    co_yield WaitForSeconds(StartDelay);
    // Looks again every ten seconds, so a player who reaches level 7 during the session is still
    // asked.
    while (city->Level() < LeastLevel)
        co_yield WaitForSeconds(CheckPeriod);

    const DateTime lastInfoPopup = CrashWatchingInterstitialManager::Instance().GetLastInfoPopupDate();
    const std::int64_t lastInfoPopupSeconds = lastInfoPopup.Ticks() / TimeSpan::TicksPerSecond;
    double lastPrompt = std::max(city->Get(LastTimeKey, 0.0), double(lastInfoPopupSeconds));
    // After a change of version the count drops to at most 1: 5 becomes 1, while 0 stays 0 and
    // keeps the shorter first wait of a day.
    if (city->Get(LastVersionKey, "") != version)
        city->SetValue(CountKey, std::min(1, city->Get(CountKey, 0)));

    while (city->Get(RatedVersionKey, "") != version) {
        const int count = city->Get(CountKey, 0);
        // With no prompt counted and the last one 10 hours ago, 86400 - 36000 = 50400 seconds
        // remain. An overdue prompt is clamped to exactly 0, which the comparison below relies on.
        const double wait = std::max(0.0, lastPrompt + (count == 0 ? Day : 8 * Day) - Timing::UtcNow());
        if (wait == 0) {
            lastPrompt = Timing::UtcNow();
            // The count and time are stored before the popup shows, so a prompt counts even if the
            // player ignores it.
            city->SetValue(CountKey, count + 1);
            city->SetValue(LastTimeKey, lastPrompt);
            city->SetValue(LastVersionKey, version);
            PopupManager::Instance()->ShowRatingPopup();
        }
        // After a prompt the wait is 0, so the next check follows in ten seconds and works out the
        // new wait of eight days.
        co_yield WaitForSeconds(wait + CheckPeriod);
    }
}

} // namespace MTR
