/*
 * Keeps the build and version name that an install began with as two keys of one record in the
 * `Forever` tree. `Initialise` fills the record for a new install or where a key is missing, and
 * the getters read it with the unknown values as fallback.
 */
#include "core/settings/InstallVersion.h"

#include "core/settings/NativeGameVersion.h"
#include "core/storage/Storage.h"
#include "core/storage/StoredCheck.h"
#include "core/storage/StoredValue.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/Process.h"

namespace KestrelEngine::InstallVersion {
namespace {

struct Progress {
    bool initialised = false;
};

// Even a read adds the empty record, so its presence proves nothing; `Initialise` therefore looks
// for the keys.
StoredDictionary Record() {
    return Storage::Get(StorageLifecycle::Forever).Root().GetOrAddDictionary(StorageKey);
}

void Store(int build, const std::string& versionName) {
    Record().Set(InstallBuildKey, build);
    Record().Set(InstallVersionNameKey, versionName);
}

} // namespace

void CheckStored(StoredCheck& check, const StoredDictionary& root) {
    const std::optional<StoredDictionary> record = check.Expect<StoredDictionary>(root, StorageKey);
    if (!record)
        return;
    check.Expect<int>(*record, InstallBuildKey);
    check.Expect<std::string>(*record, InstallVersionNameKey);
}

int InstallBuild() {
    return Record().Get(InstallBuildKey, UNKNOWN_BUILD_NO);
}

std::string InstallVersionName() {
    return Record().Get(InstallVersionNameKey, UNKNOWN_VERSION_NAME);
}

void Initialise(bool isNewInstall) {
    using NativeGameVersion::BuiltInBuild;
    using NativeGameVersion::BuiltInVersion;

    // The exchange sets the flag and yields its old value, so only the first call in a process
    // gets past this.
    if (std::exchange(Process::State<Progress>().initialised, true)) {
        Log::Warning("Already initialised");
    } else if (isNewInstall) {
        Log::Info(Format("Install version: {0} ({1})", BuiltInVersion, BuiltInBuild));
        Store(BuiltInBuild, BuiltInVersion);
    } else if (!Record().Contains(InstallBuildKey) || !Record().Contains(InstallVersionNameKey)) {
        Log::Info("Unknown install version");
        // One missing key replaces both, so that the pair stays consistent: build 74 without a
        // name becomes -1 and "?".
        Store(UNKNOWN_BUILD_NO, UNKNOWN_VERSION_NAME);
    }
}

} // namespace KestrelEngine::InstallVersion
