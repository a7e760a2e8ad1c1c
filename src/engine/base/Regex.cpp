/*
 * Runs ICU regular expressions over UTF-8 text. A Regex compiles its pattern once and shares it
 * between copies, while each call builds its own Search, which holds the converted text, the
 * matcher and the error status. A failure during matching stays in that status and ends the search
 * instead of throwing.
 */
#include "engine/base/Regex.h"

#include "engine/base/IcuText.h"

#include <stdexcept>
#include <unicode/regex.h>

namespace Vantor {
namespace {

/// In ICU's steps of roughly a tenth of a millisecond.
constexpr int TimeLimit = 200;

/// One pass of a pattern over a text.
class Search {
public:
    Search(const icu::RegexPattern& pattern, std::string_view text)
        : input(IcuText::From(text)), matcher(pattern.matcher(input, status)) {
        if (!matcher)
            throw std::bad_alloc();
        matcher->setTimeLimit(TimeLimit, status);
    }

    std::optional<Regex::Groups> Next() {
        // Running out of time makes find return false with status set, so Matches returns what it
        // had found up to then.
        if (!matcher->find(status))
            return std::nullopt;
        Regex::Groups groups;
        // Group 0 is the whole match and is not part of groupCount, hence the <=.
        for (int group = 0; group <= matcher->groupCount(); ++group)
            groups.push_back(IcuText::ToUtf8(matcher->group(group, status)));
        return groups;
    }

    std::string ReplaceAll(std::string_view replacement) {
        const icu::UnicodeString result = matcher->replaceAll(IcuText::From(replacement), status);
        // A replacement that fails, for instance on a bad group reference, gives back the whole
        // text unreplaced.
        return IcuText::ToUtf8(U_SUCCESS(status) ? result : input);
    }

private:
    UErrorCode status = U_ZERO_ERROR;
    // The matcher refers to this string without copying it, so input must be declared before
    // matcher and live as long.
    icu::UnicodeString input;
    std::unique_ptr<icu::RegexMatcher> matcher;
};

} // namespace

struct Regex::Compiled {
    std::unique_ptr<icu::RegexPattern> pattern;
};

Regex::Regex(std::string_view pattern) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::RegexPattern> result(icu::RegexPattern::compile(IcuText::From(pattern), 0, status));
    if (U_FAILURE(status))
        throw std::invalid_argument("Malformed regular expression: " + std::string(pattern));
    compiled = std::make_shared<Compiled>(Compiled{std::move(result)});
}

bool Regex::IsMatch(std::string_view text) const {
    return Match(text).has_value();
}

std::optional<Regex::Groups> Regex::Match(std::string_view text) const {
    return Search(*compiled->pattern, text).Next();
}

std::vector<Regex::Groups> Regex::Matches(std::string_view text) const {
    Search search(*compiled->pattern, text);
    std::vector<Groups> matches;
    while (auto groups = search.Next())
        matches.push_back(std::move(*groups));
    return matches;
}

std::string Regex::Replace(std::string_view text, std::string_view replacement) const {
    return Search(*compiled->pattern, text).ReplaceAll(replacement);
}

} // namespace Vantor
