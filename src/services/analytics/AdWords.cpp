/*
 * Sends one native conversion report for an event that yields an `AdWordsConversion`, with the
 * amount as text, and passes over other events. The id and label are looked up in the settings for
 * each report.
 */
#include "services/analytics/AdWords.h"

#include "core/interfaces/INativeBindings.h"
#include "engine/base/Settings.h"
#include "services/BoundGameInterface.h"

namespace KestrelEngine::Tracking {

std::string AdWords::adWordsPurchaseConversionId() {
    return Settings::GetString("conversions.purchaseId");
}

std::string AdWords::adWordsPurchaseLabel() {
    return Settings::GetString("conversions.purchaseLabel");
}

void AdWords::Track(const IGameEvent& gameEvent) {
    if (const auto conversion = gameEvent.ConvertTo<MTR::AdWordsConversion>())
        BoundGameInterface().GetNativeBindings().AdWordsReportConversion(
            adWordsPurchaseConversionId(), adWordsPurchaseLabel(), conversion->EuroValue.ToString(), true);
}

} // namespace KestrelEngine::Tracking
