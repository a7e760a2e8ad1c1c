/*
 * Builds the conversions for a purchase and for a download, taking their ids and labels from the
 * settings.
 */
#include "services/analytics/TrackingEvents.h"

#include "engine/base/Format.h"
#include "engine/base/Settings.h"

namespace KestrelEngine::Tracking {
namespace {

/// What is left of a price after the store's cut.
constexpr float RevenueShare = 0.7f;

} // namespace

// A price of 10 euros is reported as about 7, because `RevenueShare` is applied first.
GoogleConversion GoogleConversion::PurchaseConversion(double euroValue) {
    return {Settings::GetString("conversions.purchaseId"), Settings::GetString("conversions.purchaseLabel"),
            ToText(euroValue * RevenueShare), true};
}

// Has a fixed value and is not repeatable.
GoogleConversion GoogleConversion::DownloadConversion() {
    return {Settings::GetString("conversions.downloadId"), Settings::GetString("conversions.downloadLabel"), "1",
            false};
}

} // namespace KestrelEngine::Tracking
