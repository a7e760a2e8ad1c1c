#pragma once

#include "engine/base/Ref.h"
#include "services/consent/IConsentRequester.h"

namespace KestrelEngine {

/// Asks with the Windows Store's two-button dialog, and keeps the answer in the preferences.
class WSAConsentRequester : public IConsentRequester, public Trackable {
public:
    bool IsLocatedInEU() override;
    bool HasRequestedConsent() override;
    bool HasConsent() override;
    std::int64_t ConsentRequestTimeStamp() override;
    bool IsShowingConsentDialog() override;
    void ResetConsent() override;
    void ShowConsentDialog(const ConsentDialog& dialog) override;

    void SetConsent(bool consented);

private:
    void OnDialogResult(const ConsentDialog& dialog, const std::string& pressedLabel);

    bool isShowing = false;
};

} // namespace KestrelEngine
