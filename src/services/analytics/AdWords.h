#pragma once

#include "core/services/Singleton.h"
#include "services/analytics/IGameEvent.h"

namespace KestrelEngine::Tracking {

/// Reports purchases as advertising conversions. The game does not list it among its trackers.
class AdWords : public Singleton<AdWords>, public ITracker {
public:
    static std::string adWordsPurchaseConversionId();
    static std::string adWordsPurchaseLabel();

    void Track(const IGameEvent& gameEvent) override;
};

} // namespace KestrelEngine::Tracking
