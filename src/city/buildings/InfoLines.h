#pragma once

#include "core/economy/Currencies.h"
#include "engine/base/Format.h"
#include "engine/text/Localization.h"

namespace MTR {

/// The text of that key with its arguments filled in.
template <class... Args>
std::string Localized(const std::string& key, const Args&... arguments) {
    return Format(Localization::Get(key), arguments...);
}

/// "1,500"
std::string NumberText(Decimal amount);
/// "1,500 cash, 3 gold"
std::string AmountText(const Currencies& amount);
/// "1:02:05"
std::string ClockText(double seconds);

/// Puts a building's info text together, line by line.
class InfoLines {
public:
    template <class... Args>
    InfoLines& Add(const std::string& key, const Args&... arguments) {
        return AddText(Localized(key, arguments...));
    }

    /// "Size: 2x3"
    InfoLines& AddLabelled(const std::string& labelKey, const std::string& value) {
        return AddText(Localization::Get(labelKey) + ": " + value);
    }

    InfoLines& AddGap() { return AddText(""); }
    InfoLines& AddText(const std::string& line);

    std::string Text() const;

private:
    std::vector<std::string> lines;
};

} // namespace MTR
