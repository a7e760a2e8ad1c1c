#pragma once

#include "engine/base/Event.h"

#include <string>
#include <string_view>
#include <vector>

/// The table of texts: rows are keys, columns are languages. It is read from the resource "Localization" at first use.
namespace Vantor::Localization {

enum class IfMissing { Warn, Quiet };

/// The key's text in the current language, else in English, else the key itself. Each gap is warned about once.
std::string Get(const std::string& key, IfMissing ifMissing = IfMissing::Warn);
/// The same for any language.
std::string GetIn(const std::string& language, const std::string& key, IfMissing ifMissing = IfMissing::Warn);
bool Exists(const std::string& key);

/// A column name; "English" at first.
const std::string& CurrentLanguage();
void SetLanguage(const std::string& language);
Event<>& LanguageChanged();

/// The table's columns and keys, in the file's order.
const std::vector<std::string>& Languages();
const std::vector<std::string>& Keys();

/// Replaces the table. The first row names the languages; "\n" in a cell is a line break.
void LoadCsv(std::string_view csv);

} // namespace Vantor::Localization
