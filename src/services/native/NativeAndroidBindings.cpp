/*
 * Answers the game's questions about the device and passes on its requests by calling Java classes
 * through AndroidBridge. Calls that need a result go through Ask, the others mostly through Tell
 * or TellAnalytics, and all three wrap the bridge in GuardedCall with a pattern for the failure
 * message. AdvertisingId and ShowNativePopup catch BridgeError themselves, because their failures
 * stay out of the log. Store and web pages are opened through Links instead. The id that UniqueID
 * keeps in Preferences is the one thing written here that later calls read back.
 */
#include "services/native/NativeAndroidBindings.h"

#include "engine/base/Format.h"
#include "engine/base/Guid.h"
#include "engine/base/Log.h"
#include "engine/base/Preferences.h"
#include "engine/render/Screen.h"
#include "platform/Links.h"
#include "services/native/GuardedCall.h"

namespace KestrelEngine {
namespace {

namespace Classes = NativeClasses;

constexpr char FailurePattern[] = "[MTR] Got Exception {0}";
// Android's density is the dots per inch divided by 160, so multiplying by this gives them back:
// density 3 means 480 dpi.
constexpr float DpiAtDensityOne = 160;
constexpr float SmallestTabletInches = 6;

// Each scheme is matched as a prefix of the url and paired with the package name of the app that
// handles it.
constexpr std::pair<std::string_view, const char*> AppSchemes[] = {
    {"fb://", "com.facebook.katana"},
    {"twitter://", "com.twitter.android"},
};

// The fallback's type decides the type of the answer: 1.0 gives a double, false a bool. Text needs
// an explicit Ask<std::string>, since a bare "" would deduce a const char pointer. The member may
// be a field, such as "density", or a method, such as "isValidUrl".
template <class Result>
Result Ask(Result fallback, const char* className, const char* member, const std::vector<BridgeValue>& arguments = {}) {
    return GuardedCall(FailurePattern, fallback, [&] { return AndroidBridge::Call(className, member, arguments); });
}

void Tell(const char* className, const char* method, const std::vector<BridgeValue>& arguments = {}) {
    GuardedCall(FailurePattern, [&] { AndroidBridge::Call(className, method, arguments); });
}

// The purpose has to read well in the middle of the sentence and bring its own preposition: "send
// event to" gives "Could not send event to Google Analytics: {0}".
void TellAnalytics(const std::string& purpose, const char* method, const std::vector<BridgeValue>& arguments) {
    GuardedCall("Could not " + purpose + " Google Analytics: {0}",
                [&] { AndroidBridge::Call(Classes::GoogleAnalyticsHelper, method, arguments); });
}

/// Empty on the many devices that have none.
std::string AdvertisingId() {
    try {
        // Two steps: the first call fetches an info object for the current activity, the second
        // reads the id from it. A BridgeError in either one ends in the empty string, which
        // UniqueID takes as the sign to make a GUID.
        const BridgeValue info = AndroidBridge::Call(Classes::AdvertisingIdClient, "getAdvertisingIdInfo",
                                                     {AndroidBridge::CurrentActivity()});
        return AndroidBridge::Call(info.As<BridgeObject>(), "getId").As<std::string>();
    } catch (const BridgeError&) {
        return {};
    }
}

void ShowNativePopup(const std::string& title, const std::string& message, BridgeValue button) {
    try {
        AndroidBridge::Call(Classes::PopupHelper, "ShowPopup", {title, message, std::move(button)});
    } catch (const BridgeError&) {
        // A message that cannot be shown is not worth a report.
    }
}

} // namespace

float NativeAndroidBindings::Density() {
    const auto density = float(Ask(1.0, Classes::DisplayMetrics, "density"));
    // DeviceFormFactor divides by this value, so zero or a negative answer is replaced by 1.
    return density > 0 ? density : 1;
}

DeviceFormFactor NativeAndroidBindings::DeviceFormFactor() {
    // Diagonal in pixels over dots per inch. A 1080 x 1920 screen has a diagonal of about 2203; at
    // density 3 that is 2203 / 480, or 4.6 inches, a phone. Exactly 6 inches counts as a tablet.
    const float diagonalInches = Screen::Size().Length() / (Density() * DpiAtDensityOne);
    return diagonalInches < SmallestTabletInches ? DeviceFormFactor::Phone : DeviceFormFactor::Tablet;
}

std::string NativeAndroidBindings::UniqueID() {
    // The stored id goes first, so an advertising id that changes later does not alter what the
    // game already uses.
    std::string id = Preferences::GetString(UniqueIdKey);
    if (id.empty())
        id = AdvertisingId();
    if (id.empty())
        id = Guid::NewGuid().ToString();
    Preferences::SetString(UniqueIdKey, id);
    return id;
}

std::string NativeAndroidBindings::Referrer() {
    return GuardedCall<std::string>(FailurePattern, "", [] {
        return AndroidBridge::Call(Classes::InstallReferrer, "retrieveRefererParamsAsQueryString",
                                   {AndroidBridge::CurrentActivity()});
    });
}

std::string NativeAndroidBindings::DeviceOSVersion() {
    return Ask<std::string>("", Classes::BuildVersion, "RELEASE");
}

void NativeAndroidBindings::RateThisApp(const std::string& appId, const std::string&, const std::string&) {
    Links::Open(Links::StorePagePrefix + appId);
}

bool NativeAndroidBindings::CanOpenWebpage(const std::string& url) {
    // A listed scheme is decided by its app alone; UrlUtil is asked only about urls that match
    // none of them.
    for (const auto& [scheme, app] : AppSchemes)
        if (url.starts_with(scheme))
            return IsAppInstalled(app);
    return Ask(false, Classes::UrlUtil, "isValidUrl", {url});
}

void NativeAndroidBindings::OpenWebpage(const std::string& url) {
    Links::Open(url);
}

std::string NativeAndroidBindings::FormatCurrency(Decimal amount, const std::string& currencySymbol) {
    // Falls back to the code itself when the lookup fails, so an unknown "XYZ" with 4.99 gives
    // "XYZ4.99". The symbol always stands in front, with no space.
    const std::string symbol = GuardedCall(FailurePattern, currencySymbol, [&] {
        const BridgeValue currency = AndroidBridge::Call(Classes::Currency, "getInstance", {currencySymbol});
        return AndroidBridge::Call(currency.As<BridgeObject>(), "getSymbol");
    });
    return symbol + amount.ToString();
}

void NativeAndroidBindings::ShowSpinner() {
    Tell(Classes::SpinnerOverlayer, "AddSpinner");
}

void NativeAndroidBindings::HideSpinner() {
    Tell(Classes::SpinnerOverlayer, "RemoveSpinner");
}

void NativeAndroidBindings::AdWordsReportConversion(const std::string& conversionId, const std::string& label,
                                                    const std::string& value, bool isRepeatable) {
    Log::Debug(Format("Calling google conversion id={0} label={1} value={2} repeat={3}", conversionId, label, value,
                      isRepeatable));
    Tell(Classes::AdWordsReporter, "reportWithConversionId", {conversionId, label, value, isRepeatable});
}

void NativeAndroidBindings::OpenAppInStore(const std::string& appId, const std::string&, const std::string& referrer) {
    // The referrer is joined on unchanged, so it must bring whatever separator the link needs.
    Links::Open(Links::StorePagePrefix + appId + referrer);
}

void NativeAndroidBindings::GoogleAnalyticsInitialize(const std::string& trackingId) {
    TellAnalytics("initialize", "initialize", {trackingId});
}

void NativeAndroidBindings::GoogleAnalyticsSendEvent(const std::string& category, const std::string& action,
                                                     const std::string& label, std::int64_t value) {
    TellAnalytics("send event to", "sendEvent", {category, action, label, value});
}

void NativeAndroidBindings::GoogleAnalyticsSendView(const std::string& screen) {
    TellAnalytics("send view to", "sendView", {screen});
}

void NativeAndroidBindings::GoogleAnalyticsSendPurchase(const std::string& orderId, const std::string& productId,
                                                        const std::string& name, const std::string& category,
                                                        double euroPrice) {
    TellAnalytics("send purchase to", "sendPurchase", {orderId, productId, name, category, euroPrice});
}

void NativeAndroidBindings::ShowPopup(const std::string& title, const std::string& message) {
    // The empty value still fills the third place, so ShowPopup is called with three arguments in
    // both overloads.
    ShowNativePopup(title, message, {});
}

void NativeAndroidBindings::ShowPopup(const std::string& title, const std::string& message, const std::string& button) {
    ShowNativePopup(title, message, button);
}

} // namespace KestrelEngine
