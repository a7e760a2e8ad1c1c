/*
 * Builds the records for screen views, clicks and gold, and the text that some events carry. A
 * `TimedClick` reads the minutes played from the game interface, which must therefore be bound
 * before one is made.
 */
#include "services/analytics/GameEvents.h"

#include "engine/base/Format.h"
#include "services/BoundGameInterface.h"

namespace KestrelEngine::Tracking {

TrackingRecord ScreenView::Convert(const ITrackingEvent& kind) const {
    return Answer(kind, GoogleView(ScreenName));
}

TimedClick::TimedClick(std::string action, std::string data)
    : Action(std::move(action)), Data(std::move(data)), TimePlayed(BoundGameInterface().GetTotalMinutesPlayed()) {}

TrackingRecord TimedClick::Convert(const ITrackingEvent& kind) const {
    return Answer(kind, GoogleEvent("Click events", Action, Data, int(TimePlayed)));
}

// A gold sale gives the data "Sale notification (Private GoldSale)"; the conversion is the one of
// `TimedClick`.
SaleNotificationClick::SaleNotificationClick(SaleTypes saleType)
    : TimedClick("Currency menu",
                 Format("Sale notification (Private {0})", saleType == SaleTypes::CashSale ? "CashSale" : "GoldSale")),
      SaleType(saleType) {}

TrackingRecord GoldEvent::Convert(const ITrackingEvent& kind) const {
    return Answer(kind, GoogleEvent(Category, Action, Data, Amount));
}

// User 42 is written as "id:42", while the key goes in unchanged.
TrackUser::TrackUser(std::int64_t userId, const std::string& userKey)
    : Parameters{{"userId", Format("id:{0}", userId)}, {"userKey", userKey}} {}

} // namespace KestrelEngine::Tracking
