#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Vantor {

using CsvRow = std::vector<std::string>;

/// Comma-separated rows with RFC 4180 quoting. A byte-order mark and empty lines are skipped.
std::vector<CsvRow> ParseCsv(std::string_view text);

} // namespace Vantor
