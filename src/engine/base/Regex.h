#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vantor {

/// A Perl-style regular expression over UTF-8; "(?i)" ignores case. Matching is bounded in time and memory, and what
/// exceeds the bounds does not match.
class Regex {
public:
    /// The whole match, then each group (empty when it took no part).
    using Groups = std::vector<std::string>;

    /// Throws `std::invalid_argument` for a malformed pattern.
    explicit Regex(std::string_view pattern);

    /// Anywhere in the text.
    bool IsMatch(std::string_view text) const;
    std::optional<Groups> Match(std::string_view text) const;
    std::vector<Groups> Matches(std::string_view text) const;
    /// Every match; "$1" in the replacement is a group.
    std::string Replace(std::string_view text, std::string_view replacement) const;

private:
    struct Compiled;

    std::shared_ptr<const Compiled> compiled;
};

} // namespace Vantor
