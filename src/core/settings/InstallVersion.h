#pragma once

#include "core/Namespaces.h"
#include "core/storage/StoredForward.h"

#include <string>

/// The version with which this install was first started.
namespace KestrelEngine::InstallVersion {

inline constexpr char StorageKey[] = "InstallVersion";
inline constexpr char InstallBuildKey[] = "InstallBuild";
inline constexpr char InstallVersionNameKey[] = "InstallVersionName";
inline constexpr int UNKNOWN_BUILD_NO = -1;
inline constexpr char UNKNOWN_VERSION_NAME[] = "?";
/// The first build with the second version of the video rewards.
inline constexpr int VIDEO2_INITIAL_BUILD = 74;

int InstallBuild();
std::string InstallVersionName();

/// What the record of the `Forever` tree holds, checked as its file loads (see `StoredCheck`).
void CheckStored(StoredCheck& check, const StoredDictionary& root);

/// Once, at start-up. An older install without a record is marked as unknown.
void Initialise(bool isNewInstall);

} // namespace KestrelEngine::InstallVersion
