/*
 * Forwards the free functions to one `AndroidConsentRequester`, which `Requester` fetches from
 * `Process::State` on each call. The choice of platform class is made in that single place.
 * Results pass through unchanged, including the fallbacks given when a native call fails.
 */
#include "services/consent/ConsentRequester.h"

#include "engine/base/Process.h"
#include "services/consent/AndroidConsentRequester.h"

namespace KestrelEngine::ConsentRequester {
namespace {

IConsentRequester& Requester() {
    return Process::State<AndroidConsentRequester>();
}

} // namespace

bool IsLocatedInEU() {
    return Requester().IsLocatedInEU();
}

bool HasRequestedConsent() {
    return Requester().HasRequestedConsent();
}

bool HasConsent() {
    return Requester().HasConsent();
}

std::int64_t ConsentRequestTimeStamp() {
    return Requester().ConsentRequestTimeStamp();
}

bool IsShowingConsentDialog() {
    return Requester().IsShowingConsentDialog();
}

void ResetConsent() {
    Requester().ResetConsent();
}

void ShowConsentDialog(const ConsentDialog& dialog) {
    Requester().ShowConsentDialog(dialog);
}

} // namespace KestrelEngine::ConsentRequester
