/*
 * Declares what the library asks of the device, as pure virtual calls that a concrete class must
 * all implement. MultiplatformManager keeps the one instance it obtains and returns it by
 * reference, so callers do not own it. Formatter reaches FormatCurrency that way.
 */
#pragma once

#include "core/Namespaces.h"
#include "core/interfaces/DeviceFormFactor.h"
#include "engine/base/Decimal.h"

#include <string>
#include <vector>

namespace KestrelEngine {

/// The device and its native plug-ins. `MultiplatformManager` hands it out.
class INativeBindings {
public:
    virtual ~INativeBindings() = default;

    virtual float Density() = 0;
    // The return type is qualified because the method's own name hides the enum inside this class.
    virtual KestrelEngine::DeviceFormFactor DeviceFormFactor() = 0;
    virtual bool IsDesktop() = 0;
    virtual std::string CountryCode() = 0;
    /// Identifies the device to the game's web service.
    virtual std::string DeviceUUID() = 0;
    /// Identifies the install.
    virtual std::string UniqueID() = 0;
    virtual std::string Referrer() = 0;
    virtual std::string DeviceOSVersion() = 0;

    virtual void RateThisApp(const std::string& appId, const std::string& title, const std::string& body) = 0;
    virtual bool CanOpenWebpage(const std::string& url) = 0;
    virtual bool IsAppInstalled(const std::string& app) = 0;
    virtual void OpenWebpage(const std::string& url) = 0;
    virtual std::string FormatCurrency(Decimal amount, const std::string& currencySymbol) = 0;
    virtual std::vector<std::string> GetPreferredLanguages() = 0;
    virtual void ShowSpinner() = 0;
    virtual void HideSpinner() = 0;
    virtual void AdWordsReportConversion(const std::string& conversionId, const std::string& label,
                                         const std::string& value, bool isRepeatable) = 0;
    // All three arguments are strings, so the compiler does not notice two of them swapped.
    virtual void OpenAppInStore(const std::string& appId, const std::string& appUrl, const std::string& referrer) = 0;

    virtual void GoogleAnalyticsInitialize(const std::string& trackingId) = 0;
    virtual void GoogleAnalyticsSendEvent(const std::string& category, const std::string& action,
                                          const std::string& label, std::int64_t value) = 0;
    virtual void GoogleAnalyticsSendView(const std::string& screen) = 0;
    // The price is a double, unlike the Decimal of FormatCurrency, so a caller holding a Decimal
    // has to convert it.
    virtual void GoogleAnalyticsSendPurchase(const std::string& orderId, const std::string& productId,
                                             const std::string& name, const std::string& category,
                                             double euroPrice) = 0;

    // A class that overrides just one of the two overloads hides the other from calls made through
    // its own type.
    virtual void ShowPopup(const std::string& title, const std::string& message) = 0;
    virtual void ShowPopup(const std::string& title, const std::string& message, const std::string& button) = 0;
};

} // namespace KestrelEngine
