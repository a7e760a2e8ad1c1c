#pragma once

#include <string>

/// Small values by key, kept in "preferences.json" in the data directory. Every change is written at once; a failure
/// to write is a warning. A key that holds the other kind of value gives the fallback.
namespace Vantor::Preferences {

bool HasKey(const std::string& key);
std::string GetString(const std::string& key, const std::string& fallback = {});
int GetInt(const std::string& key, int fallback = 0);

void SetString(const std::string& key, const std::string& value);
void SetInt(const std::string& key, int value);
void DeleteKey(const std::string& key);

} // namespace Vantor::Preferences
