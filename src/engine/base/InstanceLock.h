#pragma once

#include <string>

namespace Vantor {

/// Keeps a second copy of the game away from a data directory for as long as it lives. A crash releases it too.
class InstanceLock {
public:
    /// Throws `StartupError` when another copy holds the directory or it cannot be written.
    explicit InstanceLock(const std::string& directory);
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;
    ~InstanceLock();

private:
    int descriptor = -1;
};

} // namespace Vantor
