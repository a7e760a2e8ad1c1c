#pragma once

#include "core/interfaces/INativeBindings.h"

namespace KestrelEngine {

/// Asks the device and its plug-ins through the Android bridge. Nothing here throws: a call that fails is logged and
/// gives a default.
class NativeAndroidBindings : public INativeBindings {
public:
    static constexpr char UniqueIdKey[] = "nativebindings_uniqueID";

    /// Always positive.
    float Density() override;
    /// `Phone` or `Tablet`.
    KestrelEngine::DeviceFormFactor DeviceFormFactor() override;
    bool IsDesktop() override { return false; }
    /// Always empty.
    std::string CountryCode() override { return countryCode; }
    std::string DeviceUUID() override { return {}; }
    /// The advertising id or else a random GUID, fixed from its first use.
    std::string UniqueID() override;
    std::string Referrer() override;
    std::string DeviceOSVersion() override;

    void RateThisApp(const std::string& appId, const std::string& title, const std::string& body) override;
    bool CanOpenWebpage(const std::string& url) override;
    bool IsAppInstalled(const std::string&) override { return true; }
    void OpenWebpage(const std::string& url) override;
    /// `currencySymbol` is an ISO 4217 code.
    std::string FormatCurrency(Decimal amount, const std::string& currencySymbol) override;
    std::vector<std::string> GetPreferredLanguages() override { return {}; }
    void ShowSpinner() override;
    void HideSpinner() override;
    void AdWordsReportConversion(const std::string& conversionId, const std::string& label, const std::string& value,
                                 bool isRepeatable) override;
    void OpenAppInStore(const std::string& appId, const std::string& appUrl, const std::string& referrer) override;

    void GoogleAnalyticsInitialize(const std::string& trackingId) override;
    void GoogleAnalyticsSendEvent(const std::string& category, const std::string& action, const std::string& label,
                                  std::int64_t value) override;
    void GoogleAnalyticsSendView(const std::string& screen) override;
    void GoogleAnalyticsSendPurchase(const std::string& orderId, const std::string& productId, const std::string& name,
                                     const std::string& category, double euroPrice) override;

    void ShowPopup(const std::string& title, const std::string& message) override;
    void ShowPopup(const std::string& title, const std::string& message, const std::string& button) override;

private:
    std::string countryCode;
};

} // namespace KestrelEngine
