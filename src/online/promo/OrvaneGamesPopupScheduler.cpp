#include "online/promo/OrvaneGamesPopupScheduler.h"

#include "engine/base/Format.h"
#include "engine/base/Preferences.h"
#include "engine/base/Strings.h"

namespace MTR {
namespace {

constexpr double SecondsBetweenChecks = 5;

} // namespace

void OrvaneGamesPopupScheduler::OnCreate() {
    SingletonComponent::OnCreate();
    if (!_isValidNewInstance)
        return;
    _promoRoutine = StartRoutine(InGameCrossSellingPromoRoutine());
    Object().SetParent(nullptr);
    Object().KeepAcrossScenes();
}

void OrvaneGamesPopupScheduler::OnRemoved() {
    SingletonComponent::OnRemoved();
    StopRoutine(_promoRoutine);
}

float OrvaneGamesPopupScheduler::TimeToNextPopup() {
    return float((LastPromoPopupDay() + _timeBetweenPromoPopup - DateTime::UtcNow()).TotalSeconds());
}

DateTime OrvaneGamesPopupScheduler::LastPromoPopupDay() {
    const auto ticks = Strings::TryParseInt64(Preferences::GetString(LastPromoPopupKey));
    if (ticks && *ticks >= 0 && *ticks <= DateTime::MaxTicks)
        return DateTime(*ticks);
    const DateTime oneIntervalAgo = DateTime::UtcNow() - _timeBetweenPromoPopup;
    SetLastPromoPopupDay(oneIntervalAgo);
    return oneIntervalAgo;
}

void OrvaneGamesPopupScheduler::SetLastPromoPopupDay(DateTime time) {
    Preferences::SetString(LastPromoPopupKey, ToText(time.Ticks()));
}

Routine OrvaneGamesPopupScheduler::InGameCrossSellingPromoRoutine() {
    for (;;) {
        if (TimeToNextPopup() < 1)
            ShowPromoPopup();
        co_yield WaitForSeconds(SecondsBetweenChecks);
    }
}

} // namespace MTR
