/*
 * Checks the installation, then takes the data directory and opens the log in it.
 */
#include "engine/host/GameRun.h"

#include "engine/base/Directories.h"
#include "engine/base/Resources.h"
#include "engine/base/Settings.h"
#include "engine/render/Atlases.h"

namespace Vantor {
namespace {

const std::string& DataDirectoryOfSoundInstall() {
    Settings::LoadOnce();
    Resources::RequireManifest();
    Atlases::Load();
    return Directories::Current().data;
}

} // namespace

// The function runs to get the lock's argument, so a failed check throws before the lock exists.
GameRun::GameRun() : lock(DataDirectoryOfSoundInstall()), logFile(Directories::Current().data + "/log.txt") {}

} // namespace Vantor
