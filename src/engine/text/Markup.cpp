/*
 * Turns bracket markup into plain text and the byte ranges that are bold, and doubles brackets in
 * text that is to pass through Parse unchanged.
 */
#include "engine/text/Markup.h"

namespace Vantor::Markup {

Parsed Parse(std::string_view markup) {
    const auto take = [&markup](std::string_view symbol) {
        const bool found = markup.starts_with(symbol);
        if (found)
            markup.remove_prefix(symbol.size());
        return found;
    };

    Parsed parsed;
    bool bold = false;
    while (!markup.empty()) {
        if (take("[b]")) {
            bold = true;
            // Starts empty and grows with each byte added: "a[b]bc" gives the range 1 to 3.
            parsed.bold.push_back({parsed.plain.size(), parsed.plain.size()});
        } else if (take("[/b]")) {
            bold = false;
        } else {
            parsed.plain += markup.front();
            // One bracket was added above and both are removed here, so "[[b]" comes out as "[b]".
            if (!take("[["))
                markup.remove_prefix(1);
            if (bold)
                parsed.bold.back().end = parsed.plain.size();
        }
    }
    return parsed;
}

std::string Escape(std::string_view text) {
    std::string escaped;
    for (char c : text)
        escaped.append(c == '[' ? 2 : 1, c);
    return escaped;
}

} // namespace Vantor::Markup
