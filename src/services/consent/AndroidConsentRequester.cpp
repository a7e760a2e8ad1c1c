/*
 * Puts the consent questions to the native class behind `NativeClasses::ConsentRequester`. Getters
 * go through `Ask`, which pairs a native method with a fallback value, while the two commands call
 * `GuardedCall` directly and drop its result. A `BridgeError` is therefore logged here and does
 * not reach the caller. No answer is cached, so each call crosses the bridge.
 */
#include "services/consent/AndroidConsentRequester.h"

#include "services/native/GuardedCall.h"

namespace KestrelEngine {
namespace {

// The result is a pattern, not finished text: `LogNativeFailure` fills in the three numbers, so
// `purpose` must not contain braces of its own.
std::string FailurePattern(const std::string& purpose) {
    return "[AndroidConsentRequester] Failed to " + purpose + ". Reason: {0}{1}Stacktrace:{1}{2}";
}

template <class Result>
Result Ask(const std::string& subject, const char* method, Result fallback) {
    return GuardedCall(FailurePattern("obtain " + subject), fallback,
                       [&] { return AndroidBridge::Call(NativeClasses::ConsentRequester, method); });
}

} // namespace

bool AndroidConsentRequester::IsLocatedInEU() {
    return Ask("Is Located In EU value", "isLocatedInEU", true);
}

bool AndroidConsentRequester::HasRequestedConsent() {
    return Ask("Requested Consent value", "hasRequestedConsent", false);
}

bool AndroidConsentRequester::HasConsent() {
    return Ask("Consent value", "hasConsent", false);
}

std::int64_t AndroidConsentRequester::ConsentRequestTimeStamp() {
    // The type of the fallback decides how the native result is read. A plain 0 would make that an
    // int, too narrow for milliseconds since 1970.
    return Ask<std::int64_t>("Consent value", "getConsentTimeStamp", 0);
}

bool AndroidConsentRequester::IsShowingConsentDialog() {
    return Ask("Consent Dialog Status", "isShowingConsentDialog", false);
}

void AndroidConsentRequester::ResetConsent() {
    GuardedCall(FailurePattern("Reset the Consent"),
                [] { AndroidBridge::Call(NativeClasses::ConsentRequester, "resetConsent"); });
}

void AndroidConsentRequester::ShowConsentDialog(const ConsentDialog& dialog) {
    GuardedCall(FailurePattern("show the Consent Dialog"), [&] {
        AndroidBridge::Call(NativeClasses::ConsentRequester, "showConsentDialog",
                            {dialog.title, dialog.message, dialog.tosButtonLabel, dialog.acceptButtonLabel,
                             dialog.callbackSceneObjectName, dialog.callbackMethodName});
    });
}

} // namespace KestrelEngine
