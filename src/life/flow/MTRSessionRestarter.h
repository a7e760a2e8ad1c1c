#pragma once

#include "core/services/SingletonComponent.h"

namespace MTR {

/// Goes back to the loading screen when the game returns from a long pause.
class MTRSessionRestarter : public SingletonComponent<MTRSessionRestarter> {
public:
    /// Seconds of pause that the island outlasts.
    static double GameIdleResetTime();

    /// No pause restarts the session while one of these is registered. The address is only compared.
    void RegisterCriticalProcess(const void* process) { _processList.push_back(process); }
    void UnregisterCriticalProcess(const void* process);

    void OnAppPause(bool paused) override;

private:
    /// UTC seconds; 0 before the first pause.
    double _pauseTime = 0;
    std::vector<const void*> _processList;
};

} // namespace MTR
