#pragma once

#include "core/Namespaces.h"

#include <array>
#include <string>
#include <string_view>

namespace MTREnums {

enum class ELanguage {
    English,
    German,
    French,
    Russian,
    Italian,
    Portugese,
    Spanish,
    Turkish,
    Dutch,
    Norwegian,
    Swedish,
    Danish,
    Japanese,
    Chinese_Traditional,
    Chinese_Taiwan,
    Thai,
    Korean,
    Arabic,
    PortugeseBrasil,
    SpanishLA,
    Chinese_Simplified,
    Farsi,
    Filipino,
    Indonesian,
    Malay,
    Polish,
    Vietnamese
};

/// A row of the fixed catalogue of languages. Rows are compared by address.
class Language {
public:
    Language(const Language&) = delete;

    /// The first such row of `AllLanguages`; null when there is none.
    static const Language* Get(std::string_view id);
    static const Language* Get(ELanguage languageEnum);
    /// For an id read from a save, which may be anything.
    static const Language& GetOrEnglish(std::string_view id);

    ELanguage LanguageEnum() const { return languageEnum; }
    /// What the player's settings store.
    std::string Id() const { return id; }
    /// Its column of the localization table.
    std::string Name() const { return name; }
    /// The culture of its numbers.
    std::string LocaleIdentifier() const { return localeIdentifier; }
    std::string FlagSprite() const { return flagSprite; }

    /// `Chinese_Traditional` holds simplified Chinese; the traditional rows are the two after it.
    static const Language English, German, French, FrenchBE, Russian, Italian, Portugese, PortugeseBrazil, Spanish,
        SpanishAR, SpanishBO, SpanishCL, SpanishCO, SpanishCR, SpanishDO, SpanishEC, SpanishSV, SpanishGT, SpanishHN,
        SpanishMX, SpanishNI, SpanishPA, SpanishPY, SpanishPE, SpanishPR, SpanishUY, SpanishVE, Turkish, Dutch, DutchBE,
        Norwegian, NorwegianBokmal, Swedish, Danish, Japanese, Chinese_Simplified, Chinese_Traditional,
        Chinese_Traditional_HK, Chinese_Taiwan, Thai, Korean, Arabic, Farsi, Filipino, Indonesian, Malay, Polish,
        Vietnamese;

    /// In the order of lookup.
    static const std::array<const Language*, 48> AllLanguages;

private:
    constexpr Language(ELanguage languageEnum, const char* id, const char* name, const char* localeIdentifier,
                       const char* flagSprite)
        : languageEnum(languageEnum), id(id), name(name), localeIdentifier(localeIdentifier), flagSprite(flagSprite) {}

    ELanguage languageEnum;
    const char* id;
    const char* name;
    const char* localeIdentifier;
    const char* flagSprite;
};

} // namespace MTREnums
