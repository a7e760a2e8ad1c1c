/*
 * Wraps ICU locales as cultures with number symbols, a collator and currency names. The
 * constructor does the fallible work and throws for unsupported names, so an existing culture has
 * its data complete. The current culture lives in the process state and starts as the invariant
 * one, which takes its number format from the defaults and not from ICU.
 */
#include "engine/base/Culture.h"

#include "engine/base/IcuText.h"
#include "engine/base/Process.h"
#include "engine/base/Strings.h"

#include <stdexcept>
#include <unicode/coll.h>
#include <unicode/decimfmt.h>
#include <unicode/ucurr.h>

namespace Vantor {
namespace {

struct CurrentCulture {
    Culture culture = Culture::Invariant();
};

bool IsKnownLanguage(std::string_view language) {
    // The list of language codes ends with a null pointer.
    for (const char* const* known = icu::Locale::getISOLanguages(); *known; ++known)
        if (language == *known)
            return true;
    return false;
}

// Some right-to-left locales wrap their signs in these invisible marks, which would otherwise end
// up in formatted numbers.
std::string WithoutDirectionMarks(std::string text) {
    for (const char* mark : {"\u200e", "\u200f", "\u061c"})
        text = Strings::Replace(text, mark, "");
    return text;
}

Culture::NumberFormat ReadNumberFormat(icu::Locale locale) {
    UErrorCode status = U_ZERO_ERROR;
    // Selects Latin digits and their symbols. The locale is a by-value copy, so the culture's own
    // stays unchanged.
    locale.setKeywordValue("numbers", "latn", status);
    const std::unique_ptr<icu::NumberFormat> created(icu::NumberFormat::createInstance(locale, status));
    const auto* format = dynamic_cast<const icu::DecimalFormat*>(created.get());
    if (!format || format->getGroupingSize() <= 0)
        return {};

    using Symbols = icu::DecimalFormatSymbols;
    const auto symbol = [&](Symbols::ENumberFormatSymbol which) {
        return WithoutDirectionMarks(IcuText::ToUtf8(format->getDecimalFormatSymbols()->getSymbol(which)));
    };
    const int secondary = format->getSecondaryGroupingSize();
    // Hindi groups by 3 and then 2, as in 12,34,567. Without a secondary size the primary one
    // repeats.
    return {symbol(Symbols::kDecimalSeparatorSymbol), symbol(Symbols::kGroupingSeparatorSymbol),
            symbol(Symbols::kMinusSignSymbol), format->getGroupingSize(),
            secondary > 0 ? secondary : format->getGroupingSize()};
}

} // namespace

struct Culture::Data {
    std::string name;
    icu::Locale locale;
    NumberFormat numbers;
    std::unique_ptr<icu::Collator> collator;
};

Culture::Culture(const std::string& identifier) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale =
        identifier.empty() ? icu::Locale::getRoot() : icu::Locale::forLanguageTag(identifier, status);
    std::unique_ptr<icu::Collator> collator(icu::Collator::createInstance(locale, status));
    // ICU calls do nothing once the status is a failure, so one check covers both steps above. The
    // language is looked up separately because a well-formed tag parses even if its language does
    // not exist.
    if (U_FAILURE(status) || !(identifier.empty() || IsKnownLanguage(locale.getLanguage())))
        throw std::invalid_argument("Culture name " + identifier + " is not supported.");
    const NumberFormat numbers = identifier.empty() ? NumberFormat{} : ReadNumberFormat(locale);
    data = std::make_shared<Data>(Data{identifier, locale, numbers, std::move(collator)});
}

const Culture& Culture::Invariant() {
    static const Culture invariant("");
    return invariant;
}

const Culture& Culture::Current() {
    return Process::State<CurrentCulture>().culture;
}

void Culture::SetCurrent(Culture culture) {
    // Assigns in place, so references obtained from `Current` see the new culture.
    Process::State<CurrentCulture>().culture = std::move(culture);
}

const std::string& Culture::Name() const {
    return data->name;
}

std::string Culture::NativeName() const {
    if (IsInvariant())
        return "Invariant Language (Invariant Country)";
    icu::UnicodeString name;
    return IcuText::ToUtf8(data->locale.getDisplayName(data->locale, name));
}

Culture Culture::Parent() const {
    const std::size_t dash = Name().rfind('-');
    // "zh-Hant-TW" leads to "zh-Hant", then "zh", then the invariant culture, which is its own
    // parent.
    return dash == std::string::npos ? Invariant() : Culture(Name().substr(0, dash));
}

const Culture::NumberFormat& Culture::Numbers() const {
    return data->numbers;
}

std::string Culture::CurrencySymbol(const std::string& currencyCode) const {
    icu::UnicodeString code = IcuText::From(currencyCode);
    UErrorCode status = U_ZERO_ERROR;
    std::int32_t length = 0;
    // ICU expects a null-terminated code and keeps ownership of the returned symbol, which is
    // copied below. If the lookup fails, the code itself is the answer.
    const UChar* symbol = ucurr_getName(code.getTerminatedBuffer(), IsInvariant() ? "en" : data->locale.getName(),
                                        UCURR_SYMBOL_NAME, nullptr, &length, &status);
    return U_SUCCESS(status) ? IcuText::ToUtf8(icu::UnicodeString(symbol, length)) : currencyCode;
}

int Culture::Compare(std::string_view a, std::string_view b) const {
    UErrorCode status = U_ZERO_ERROR;
    // Negative, zero or positive, by the language's order and not by bytes: "a" comes before "B".
    return data->collator->compareUTF8(a, b, status);
}

} // namespace Vantor
