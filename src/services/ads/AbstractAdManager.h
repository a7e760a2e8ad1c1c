#pragma once

#include "services/BoundGameInterface.h"
#include "services/ads/StatefulAdSingleton.h"

namespace KestrelEngine::Ads {

/// A manager of the game's providers of one kind.
template <class TProvider, class T>
class AbstractAdManager : public StatefulAdSingleton<T> {
protected:
    AbstractAdManager() { Collect(); }

    /// They last as long as the process.
    std::vector<TProvider*> providers;

private:
    void Collect() { providers = BoundGameInterface().GetProviders<TProvider>(); }
};

} // namespace KestrelEngine::Ads
