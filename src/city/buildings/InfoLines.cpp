/*
 * Turns amounts and durations into display text by passing them to the shared formatters, and
 * joins collected lines into one info text.
 */
#include "city/buildings/InfoLines.h"

#include "core/economy/Extensions.h"
#include "core/economy/Formatter.h"
#include "engine/base/Strings.h"
#include "ui/language/MTRUtilities.h"

namespace MTR {

std::string NumberText(Decimal amount) {
    return Formatter::Instance().GameCurrency(amount);
}

std::string AmountText(const Currencies& amount) {
    return MTRUtilities::LocalizedString(amount);
}

std::string ClockText(double seconds) {
    return Extensions::TimeLeftString(seconds);
}

InfoLines& InfoLines::AddText(const std::string& line) {
    lines.push_back(line);
    return *this;
}

std::string InfoLines::Text() const {
    // Line breaks go only between entries, so the empty entry from AddGap shows as a blank line.
    return Strings::Join("\n", lines);
}

} // namespace MTR
