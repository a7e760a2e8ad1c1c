#pragma once

#include "engine/base/Json.h"

/// Deployment settings: assets/settings.json, overridden key by key by settings.json in the config directory.
/// A path is a key, or keys of nested objects joined by dots: "window.width". A missing one gives the fallback.
namespace Vantor::Settings {

/// Reads both files, which otherwise happens at first use. Throws `StartupError` for a missing asset, malformed JSON,
/// or an override of another kind than the value it replaces.
void Load();
/// The same unless they have been read, so that what a test has overridden stays.
void LoadOnce();

/// Null when missing.
const Json& Get(const std::string& path);
std::string GetString(const std::string& path, const std::string& fallback = {});
bool GetBool(const std::string& path, bool fallback = false);
int GetInt(const std::string& path, int fallback = 0);
double GetDouble(const std::string& path, double fallback = 0);

/// For this run only; for tests.
void Override(const std::string& path, Json value);

} // namespace Vantor::Settings
