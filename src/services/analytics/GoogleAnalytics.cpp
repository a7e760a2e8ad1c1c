/*
 * Forwards game events to the native analytics calls of the device. Making the singleton
 * initialises the native side with the tracking id, so that comes before anything `Track` sends.
 * An event is asked for each kind of record in turn, and what comes back is sent at once.
 */
#include "services/analytics/GoogleAnalytics.h"

#include "core/interfaces/MultiplatformManager.h"

namespace KestrelEngine::Tracking {
namespace {

INativeBindings& Device() {
    return MultiplatformManager::Instance().NativeBindings();
}

} // namespace

GoogleAnalytics::GoogleAnalytics() {
    Device().GoogleAnalyticsInitialize(GoogleAnalyticsSettings::Instance().TrackingId());
}

void GoogleAnalytics::Track(const IGameEvent& gameEvent) {
    // The questions do not exclude each other: an event that answers several is sent once for
    // each.
    if (const auto view = gameEvent.ConvertTo<GoogleView>())
        SendView(*view);
    if (const auto event = gameEvent.ConvertTo<GoogleEvent>())
        SendEvent(*event);
    if (const auto transaction = gameEvent.ConvertTo<GoogleTransaction>())
        SendPurchase(*transaction);
    // The cast to a reference throws on a record of another kind, so `ConvertToMany` must return
    // non-null records of the probe's kind.
    for (const TrackingRecord& record : gameEvent.ConvertToMany(GoogleEvent()))
        SendEvent(dynamic_cast<const GoogleEvent&>(*record));
}

void GoogleAnalytics::SendView(const GoogleView& view) {
    Device().GoogleAnalyticsSendView(view.ScreenName);
}

void GoogleAnalytics::SendEvent(const GoogleEvent& event) {
    Device().GoogleAnalyticsSendEvent(event.Category, event.Action, event.Label, event.Value);
}

void GoogleAnalytics::SendPurchase(const GoogleTransaction& transaction) {
    Device().GoogleAnalyticsSendPurchase(transaction.OrderId, transaction.ProductId, transaction.Name,
                                         transaction.Category, transaction.Euros);
}

} // namespace KestrelEngine::Tracking
