#pragma once

#include "core/services/SingletonComponent.h"
#include "engine/base/DateTime.h"
#include "engine/base/Event.h"

namespace MTR {

/// Says when the next promotion popup is due. It survives scene loads, and the time of the last popup restarts.
class OrvaneGamesPopupScheduler : public SingletonComponent<OrvaneGamesPopupScheduler> {
public:
    static constexpr char LastPromoPopupKey[] = "OrvaneGames.LastPromoPopup2";

    void OnCreate() override;
    void OnRemoved() override;

    TimeSpan TimeBetweenPromoPopup() const { return _timeBetweenPromoPopup; }
    void SetTimeBetweenPromoPopup(TimeSpan interval) { _timeBetweenPromoPopup = interval; }
    /// In seconds; negative when overdue.
    float TimeToNextPopup();
    /// UTC. When none is stored, one is stored that makes a popup due now.
    DateTime LastPromoPopupDay();
    void SetLastPromoPopupDay(DateTime time);
    void DidShowPromo() { SetLastPromoPopupDay(DateTime::UtcNow()); }

    /// Every few seconds for as long as a popup is due.
    Event<> ShowPromoPopup;

private:
    Routine InGameCrossSellingPromoRoutine();

    TimeSpan _timeBetweenPromoPopup = TimeSpan::FromDays(2);
    RoutineHandle _promoRoutine;
};

} // namespace MTR
