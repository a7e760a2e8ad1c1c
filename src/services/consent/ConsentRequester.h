/*
 * Offers consent as free functions, so callers need neither hold a requester nor name the class
 * that answers.
 */
#pragma once

#include "services/consent/IConsentRequester.h"

/// This platform's `IConsentRequester`.
namespace KestrelEngine::ConsentRequester {

inline constexpr bool IsAvailableOnPlatform = true;

bool IsLocatedInEU();
bool HasRequestedConsent();
bool HasConsent();
std::int64_t ConsentRequestTimeStamp();
bool IsShowingConsentDialog();
void ResetConsent();
void ShowConsentDialog(const ConsentDialog& dialog);

} // namespace KestrelEngine::ConsentRequester
