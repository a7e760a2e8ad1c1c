/*
 * Shows a two-button dialog and stores acceptance in the preferences, from which the consent
 * getters read. `ShowConsentDialog` raises `isShowing` and hands over a callback; `OnDialogResult`
 * then tells the buttons apart by their label text. Accepting stores the consent and sends the
 * answer, while a label that matches neither button opens the dialog again.
 */
#include "services/consent/WSAConsentRequester.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/Preferences.h"
#include "engine/base/Strings.h"
#include "platform/AndroidBridge.h"
#include "platform/NativeClasses.h"

namespace KestrelEngine {
namespace {

constexpr char TimeStampKey[] = "WSA_ConsentRequestTimeStamp";
constexpr char HasConsentKey[] = "WSA_HasConsent";
constexpr char HasRequestedKey[] = "WSA_HasRequestedConsent";

constexpr int DefaultCommandIndex = 1;
constexpr int CancelCommandIndex = 2;

} // namespace

bool WSAConsentRequester::IsLocatedInEU() {
    // This platform cannot tell, and asking is the safe side.
    return true;
}

bool WSAConsentRequester::HasRequestedConsent() {
    return Preferences::GetInt(HasRequestedKey) == 1;
}

bool WSAConsentRequester::HasConsent() {
    return Preferences::GetInt(HasConsentKey) == 1;
}

std::int64_t WSAConsentRequester::ConsentRequestTimeStamp() {
    // A missing or unreadable text gives 0 as well, the same as never.
    return Strings::TryParseInt64(Preferences::GetString(TimeStampKey)).value_or(0);
}

bool WSAConsentRequester::IsShowingConsentDialog() {
    return isShowing;
}

void WSAConsentRequester::ResetConsent() {
    isShowing = false;
    SetConsent(false);
}

void WSAConsentRequester::ShowConsentDialog(const ConsentDialog& dialog) {
    const BridgeCallback onResult(this, [this, dialog](const std::string& label) { OnDialogResult(dialog, label); });
    // Set before the call, so that a result delivered during the call is not overwritten
    // afterwards.
    isShowing = true;
    try {
        AndroidBridge::Call(NativeClasses::WindowsDialog, "Show",
                            {dialog.title, dialog.message, std::vector{dialog.tosButtonLabel, dialog.acceptButtonLabel},
                             DefaultCommandIndex, CancelCommandIndex, onResult});
    } catch (const BridgeError&) {
        isShowing = false;
        throw;
    }
}

// Writes all three keys together, so the flags and the time stamp agree. Withdrawing stores 0 for
// each; consent given one second after the epoch would store 1000, 1 and 1.
void WSAConsentRequester::SetConsent(bool consented) {
    const std::int64_t now = (DateTime::UtcNow() - DateTime::UnixEpoch()).Ticks() / TimeSpan::TicksPerMillisecond;
    Preferences::SetString(TimeStampKey, ToText(consented ? now : 0));
    Preferences::SetInt(HasRequestedKey, consented);
    Preferences::SetInt(HasConsentKey, consented);
}

void WSAConsentRequester::OnDialogResult(const ConsentDialog& dialog, const std::string& pressedLabel) {
    // Labels are compared as text, so the two must differ: with equal ones this branch would take
    // either button as acceptance.
    if (pressedLabel == dialog.acceptButtonLabel) {
        SetConsent(true);
        isShowing = false;
        // The consent is already stored here, so a receiver that asks `HasConsent` sees it.
        // Without both names there is no address, and no message is sent.
        if (!dialog.callbackSceneObjectName.empty() && !dialog.callbackMethodName.empty())
            AndroidBridge::SendMessage(dialog.callbackSceneObjectName, dialog.callbackMethodName, "true");
    } else if (pressedLabel == dialog.tosButtonLabel) {
        Log::Info("WSAConsentRequester: Displays `Terms of Service` in built project of WSA");
    } else {
        ShowConsentDialog(dialog);
    }
}

} // namespace KestrelEngine
