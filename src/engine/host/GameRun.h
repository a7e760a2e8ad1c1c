#pragma once

#include "engine/base/InstanceLock.h"
#include "engine/base/LogFile.h"

namespace Vantor {

/// What every host holds while the game runs: the data directory and the log file.
class GameRun {
public:
    /// Checks the settings and assets before it touches the data directory. Throws `StartupError`.
    GameRun();

private:
    InstanceLock lock;
    LogFile logFile;
};

} // namespace Vantor
