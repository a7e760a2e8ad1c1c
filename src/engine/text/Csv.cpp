/*
 * Splits comma-separated text into rows in one pass over the bytes, with a flag for being inside
 * quotes.
 */
#include "engine/text/Csv.h"

#include <utility>

namespace Vantor {

std::vector<CsvRow> ParseCsv(std::string_view text) {
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(ByteOrderMark))
        text.remove_prefix(ByteOrderMark.size());

    std::vector<CsvRow> rows;
    CsvRow row(1);
    // Drops a row of one empty cell, which is also what the "\n" of a "\r\n" leaves.
    const auto endRow = [&] {
        if (row.size() > 1 || !row[0].empty())
            rows.push_back(std::exchange(row, CsvRow(1)));
    };

    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Has to come before the test for a single quote: "a""b" in quotes gives a"b.
        if (quoted && text.substr(i, 2) == "\"\"")
            row.back() += text[i++];
        else if (c == '"' && (quoted || row.back().empty()))
            quoted = !quoted;
        else if (!quoted && c == ',')
            row.emplace_back();
        else if (!quoted && (c == '\n' || c == '\r'))
            endRow();
        else
            row.back() += c;
    }
    // The last line may end without a line break.
    endRow();
    return rows;
}

} // namespace Vantor
