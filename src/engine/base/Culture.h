#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Vantor {

/// How a language and region write numbers and order texts. Digits are always 0-9. Cheap to copy.
class Culture {
public:
    struct NumberFormat {
        std::string decimalSeparator = ".";
        std::string groupSeparator = ",";
        std::string negativeSign = "-";
        /// Digits in the group next to the point, and in each one before it.
        int firstGroupSize = 3;
        int otherGroupSize = 3;
    };

    /// From an identifier such as "zh-CN"; throws `std::invalid_argument` for a language that does not exist.
    explicit Culture(const std::string& identifier);

    /// For everything that is stored or sent. Its name is empty.
    static const Culture& Invariant();
    /// The process's culture. It is the invariant one unless set, so that a city plays the same on every machine.
    static const Culture& Current();
    static void SetCurrent(Culture culture);

    const std::string& Name() const;
    /// In its own language: "Deutsch (Deutschland)".
    std::string NativeName() const;
    /// "de" for "de-DE"; the invariant culture for "de".
    Culture Parent() const;
    bool IsInvariant() const { return Name().empty(); }

    const NumberFormat& Numbers() const;
    /// The sign of an ISO 4217 currency ("€" for "EUR"), or the code itself when it has none.
    std::string CurrencySymbol(const std::string& currencyCode) const;

    /// Dictionary order: negative, zero or positive.
    int Compare(std::string_view a, std::string_view b) const;

private:
    struct Data;

    std::shared_ptr<const Data> data;
};

} // namespace Vantor
