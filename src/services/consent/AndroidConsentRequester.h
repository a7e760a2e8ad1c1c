#pragma once

#include "services/consent/IConsentRequester.h"

namespace KestrelEngine {

/// Asks the Android consent plug-in. When that fails it logs, and assumes a player in the EU who has not consented.
class AndroidConsentRequester : public IConsentRequester {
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
