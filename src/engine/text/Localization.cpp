/*
 * Looks texts up in a table parsed from CSV, which is loaded at first use and kept with the
 * current language, the warnings already given and the change event. A lookup tries the language
 * asked for, then the fallback language, and ends with the key itself. SetLanguage stores the new
 * language before it raises the event, so listeners already read the new one.
 */
#include "engine/text/Localization.h"

#include "engine/base/Log.h"
#include "engine/base/Process.h"
#include "engine/base/Resources.h"
#include "engine/text/Csv.h"

#include <algorithm>
#include <set>
#include <unordered_map>

namespace Vantor::Localization {
namespace {

constexpr const char* FallbackLanguage = "English";

// The cells of a row line up with `languages`: index 0 is the first column after the key.
struct Table {
    std::vector<std::string> languages;
    std::vector<std::string> keys;
    /// The cells after the key.
    std::unordered_map<std::string, CsvRow> rows;
    bool loaded = false;

    // Null for an unknown key or language, a row too short to reach the column, or an empty cell.
    const std::string* Find(const std::string& language, const std::string& key) const {
        const auto row = rows.find(key);
        const std::size_t column = std::ranges::find(languages, language) - languages.begin();
        // An unknown language gives a column equal to languages.size(), which is turned away here.
        // The row is tested first, as the end iterator has no cells to count.
        if (row == rows.end() || column >= std::min(languages.size(), row->second.size()))
            return nullptr;
        return row->second[column].empty() ? nullptr : &row->second[column];
    }
};

struct State {
    Table table;
    std::string language = FallbackLanguage;
    std::set<std::string> warnings;
    Event<> languageChanged;
};

const Table& LoadedTable() {
    // LoadCsv assigns to this same object, so the reference holds after loading.
    const Table& table = Process::State<State>().table;
    if (!table.loaded)
        LoadCsv(Resources::LoadText("Localization").value_or(""));
    return table;
}

void WarnOnce(const std::string& message) {
    if (Process::State<State>().warnings.insert(message).second)
        Log::Warning(message);
}

void RestoreLineBreaks(std::string& cell) {
    for (auto at = cell.find("\\n"); at != std::string::npos; at = cell.find("\\n", at))
        cell.replace(at, 2, "\n");
}

} // namespace

std::string Get(const std::string& key, IfMissing ifMissing) {
    return GetIn(CurrentLanguage(), key, ifMissing);
}

std::string GetIn(const std::string& language, const std::string& key, IfMissing ifMissing) {
    const Table& table = LoadedTable();
    if (const std::string* text = table.Find(language, key))
        return *text;
    if (ifMissing == IfMissing::Warn && !key.empty())
        WarnOnce("No " + language + " text for the key \"" + key + "\"");
    const std::string* fallback = table.Find(FallbackLanguage, key);
    return fallback ? *fallback : key;
}

// True even where the key's cells are empty and Get would return the key.
bool Exists(const std::string& key) {
    return LoadedTable().rows.contains(key);
}

const std::string& CurrentLanguage() {
    return Process::State<State>().language;
}

// A name without a column is accepted, and its texts then come from the fallback language.
void SetLanguage(const std::string& language) {
    if (language == CurrentLanguage())
        return;
    Process::State<State>().language = language;
    LanguageChanged()();
}

Event<>& LanguageChanged() {
    return Process::State<State>().languageChanged;
}

const std::vector<std::string>& Languages() {
    return LoadedTable().languages;
}

const std::vector<std::string>& Keys() {
    return LoadedTable().keys;
}

void LoadCsv(std::string_view csv) {
    // Counts as loaded even without rows, so that lookups do not read the resource again.
    Table table{.loaded = true};
    std::vector<CsvRow> rows = ParseCsv(csv);
    for (CsvRow& row : rows) {
        // ParseCsv gives each row at least one cell, so begin() + 1 is valid. The first cell is
        // not moved, as it is still needed as the key.
        CsvRow cells(std::make_move_iterator(row.begin() + 1), std::make_move_iterator(row.end()));
        if (&row == &rows.front()) {
            table.languages = std::move(cells);
            continue;
        }
        std::ranges::for_each(cells, RestoreLineBreaks);
        // The first row with a key wins. `keys` keeps the file's order, which the hash map does
        // not.
        if (table.rows.emplace(row[0], std::move(cells)).second)
            table.keys.push_back(row[0]);
        else
            WarnOnce("The key \"" + row[0] + "\" is in the localization table twice");
    }
    Process::State<State>().table = std::move(table);
}

} // namespace Vantor::Localization
