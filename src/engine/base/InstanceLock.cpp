#include "engine/base/InstanceLock.h"

#include "engine/base/Files.h"
#include "engine/base/StartupError.h"

#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <system_error>
#include <unistd.h>

namespace Vantor {

InstanceLock::InstanceLock(const std::string& directory) {
    try {
        Files::CreateFolder(directory);
    } catch (const std::system_error& error) {
        throw StartupError("Cannot create " + directory + ": " + error.code().message());
    }
    // Closed on exec, or a browser that the game opened would go on holding it.
    descriptor = open((directory + "/lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (descriptor < 0)
        throw StartupError("Cannot write to " + directory + ": " + std::strerror(errno));
    // On a file system without locks the game still starts.
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(descriptor);
        throw StartupError("Another copy of the game is already running on " + directory);
    }
}

InstanceLock::~InstanceLock() {
    close(descriptor);
}

} // namespace Vantor
