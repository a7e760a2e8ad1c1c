#pragma once

#include "core/Namespaces.h"

#include <cstdint>
#include <string>

namespace KestrelEngine {

struct ConsentDialog {
    std::string title;
    std::string message;
    std::string tosButtonLabel;
    std::string acceptButtonLabel;
    /// The answer comes as a bridge message to this scene object and method.
    std::string callbackSceneObjectName;
    std::string callbackMethodName;
};

/// One platform's way to ask for the player's consent, and to remember it.
class IConsentRequester {
public:
    virtual ~IConsentRequester() = default;

    virtual bool IsLocatedInEU() = 0;
    virtual bool HasRequestedConsent() = 0;
    virtual bool HasConsent() = 0;
    /// Milliseconds since 1970; 0 for never.
    virtual std::int64_t ConsentRequestTimeStamp() = 0;
    virtual bool IsShowingConsentDialog() = 0;
    virtual void ResetConsent() = 0;
    virtual void ShowConsentDialog(const ConsentDialog& dialog) = 0;
};

} // namespace KestrelEngine
