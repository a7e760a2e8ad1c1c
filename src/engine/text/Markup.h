#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The labels' one piece of markup: [b]bold[/b]. "[[" is a literal bracket, and any other bracket stands for itself.
namespace Vantor::Markup {

/// Byte offsets into the plain text.
struct Span {
    std::size_t begin = 0;
    std::size_t end = 0;

    bool operator==(const Span&) const = default;
};

struct Parsed {
    std::string plain;
    std::vector<Span> bold;
};

Parsed Parse(std::string_view markup);
/// Makes outside text safe to put inside markup.
std::string Escape(std::string_view text);

} // namespace Vantor::Markup
