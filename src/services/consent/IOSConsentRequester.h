#pragma once

#include "services/consent/IConsentRequester.h"

namespace KestrelEngine {

/// Asks the iOS consent plug-in, and throws `BridgeError` without it. Requests made while its alert shows share that
/// alert's answer.
class IOSConsentRequester : public IConsentRequester {
public:
    bool IsLocatedInEU() override;
    bool HasRequestedConsent() override;
    bool HasConsent() override;
    std::int64_t ConsentRequestTimeStamp() override;
    bool IsShowingConsentDialog() override;
    void ResetConsent() override;
    void ShowConsentDialog(const ConsentDialog& dialog) override;
};

} // namespace KestrelEngine
