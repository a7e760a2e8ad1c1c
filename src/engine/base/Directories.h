#pragma once

#include <string>

namespace Vantor {

/// Where the game's files are: absolute paths without a closing slash. Whoever writes creates the folders.
struct Directories {
    /// Those of `FromEnvironment` unless others were installed.
    static const Directories& Current();
    static void Install(Directories directories);

    /// The user's XDG directories, and the assets of the source tree or the install prefix that the program lies in.
    /// Throws `StartupError` when there is no home or no assets.
    static Directories FromEnvironment();

    /// Saves, preferences and the log.
    std::string data;
    /// What may be deleted at any time.
    std::string cache;
    /// The user's own settings.json, and the key store.
    std::string config;
    std::string assets;
};

} // namespace Vantor
