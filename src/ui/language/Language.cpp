/*
 * Defines a fixed table of languages and finds rows in it. Each row joins an enum value, a stored
 * id, a localization column, a culture and a flag sprite. Rows may share an id or an enum value,
 * so the order of AllLanguages, not that of the definitions, decides which one a lookup returns.
 * Both forms of Get scan that array from the front and answer null on a miss; GetOrEnglish turns
 * the miss into the English row. The rows last as long as the program, so a returned pointer or
 * reference stays valid.
 */
#include "ui/language/Language.h"

namespace MTREnums {

// The last four arguments (id, name, culture, flag sprite) are all plain strings, so the compiler
// does not notice when two are swapped. The constructor is constexpr and its arguments are
// constants, so the rows are ready before any global that is initialized at run time.
const Language Language::English{ELanguage::English, "English", "English", "en-US", "lang_en"};
const Language Language::German{ELanguage::German, "German", "German", "de-DE", "lang_de"};
const Language Language::French{ELanguage::French, "French", "French", "fr-FR", "lang_fr"};
// Differs from French in its culture alone. Both lookups meet French first, so "French" gives
// fr-FR, and a stored id cannot tell the two rows apart. This row is reached by its member name or
// by walking AllLanguages.
const Language Language::FrenchBE{ELanguage::French, "French", "French", "fr-BE", "lang_fr"};
const Language Language::Russian{ELanguage::Russian, "Russian", "Russian", "ru-RU", "lang_ru"};
const Language Language::Italian{ELanguage::Italian, "Italian", "Italian", "it-IT", "lang_it"};
const Language Language::Portugese{ELanguage::Portugese, "Portugese", "Portugese", "pt-PT", "lang_pt_pt"};
// Has its own id and enum value, so lookups tell it from Portugese, but the name is the same and
// both rows read one localization column.
const Language Language::PortugeseBrazil{ELanguage::PortugeseBrasil, "PortugeseBR", "Portugese", "pt-BR", "lang_pt_br"};
const Language Language::Spanish{ELanguage::Spanish, "Spanish", "Spanish", "es-ES", "lang_es_es"};
// The rows from here to SpanishVE differ in culture alone. SpanishAR stands first among them in
// AllLanguages, so both "SpanishLA" and ELanguage::SpanishLA resolve to es-AR. They share the name
// "Spanish" with the es-ES row, but not its id, enum value or flag.
const Language Language::SpanishAR{ELanguage::SpanishLA, "SpanishLA", "Spanish", "es-AR", "lang_es_la"};
const Language Language::SpanishBO{ELanguage::SpanishLA, "SpanishLA", "Spanish", "es-BO", "lang_es_la"};
const Language Language::SpanishCL{ELanguage::SpanishLA, "SpanishLA", "Spanish", "es-CL", "lang_es_la"};
const Language Language::SpanishCO{ELanguage::SpanishLA, "SpanishLA", "Spanish", "es-CO", "lang_es_la"};
const Language Language::SpanishCR{ELanguage::SpanishLA, "SpanishLA", "Spanish", "es-CR", "lang_es_la"};
const Language Language::SpanishDO{ELanguage::SpanishLA, "SpanishLA", "Spanish", "es-DO", "lang_es_la"};
const Language Language::SpanishEC{ELanguage::SpanishLA, "SpanishLA", "Spanish", "es-EC", "lang_es_la"};
const Language Language::SpanishSV{ELanguage::SpanishLA, "SpanishLA", "Spanish", "es-SV", "lang_es_la"};
const Language Language::SpanishGT{ELanguage::SpanishLA, "SpanishLA", "Spanish", "es-GT", "lang_es_la"};
const Language Language::SpanishHN{ELanguage::SpanishLA, "SpanishLA", "Spanish", "es-HN", "lang_es_la"};
const Language Language::SpanishMX{ELanguage::SpanishLA, "SpanishLA", "Spanish", "es-MX", "lang_es_la"};
const Language Language::SpanishNI{ELanguage::SpanishLA, "SpanishLA", "Spanish", "es-NI", "lang_es_la"};
const Language Language::SpanishPA{ELanguage::SpanishLA, "SpanishLA", "Spanish", "es-PA", "lang_es_la"};
const Language Language::SpanishPY{ELanguage::SpanishLA, "SpanishLA", "Spanish", "es-PY", "lang_es_la"};
const Language Language::SpanishPE{ELanguage::SpanishLA, "SpanishLA", "Spanish", "es-PE", "lang_es_la"};
const Language Language::SpanishPR{ELanguage::SpanishLA, "SpanishLA", "Spanish", "es-PR", "lang_es_la"};
const Language Language::SpanishUY{ELanguage::SpanishLA, "SpanishLA", "Spanish", "es-UY", "lang_es_la"};
const Language Language::SpanishVE{ELanguage::SpanishLA, "SpanishLA", "Spanish", "es-VE", "lang_es_la"};
const Language Language::Turkish{ELanguage::Turkish, "Turkish", "Turkish", "tr-TR", "lang_tr"};
const Language Language::Dutch{ELanguage::Dutch, "Dutch", "Dutch", "nl-NL", "lang_nl"};
const Language Language::DutchBE{ELanguage::Dutch, "Dutch", "Dutch", "nl-BE", "lang_nl"};
const Language Language::Norwegian{ELanguage::Norwegian, "Norwegian", "Norwegian", "nn-NO", "lang_no"};
// Norwegian comes earlier in AllLanguages, so a lookup by the shared id or enum value gives nn-NO
// and not this row.
const Language Language::NorwegianBokmal{ELanguage::Norwegian, "Norwegian", "Norwegian", "nb-NO", "lang_no"};
const Language Language::Swedish{ELanguage::Swedish, "Swedish", "Swedish", "sv-SE", "lang_sv"};
const Language Language::Danish{ELanguage::Danish, "Danish", "Danish", "da-DK", "lang_da"};
const Language Language::Japanese{ELanguage::Japanese, "Japanese", "Japanese", "ja-JP", "lang_ja"};
const Language Language::Chinese_Simplified{ELanguage::Chinese_Simplified, "Chinese_Simplified", "Chinese_Simplified",
                                            "zh-CN", "lang_zh_cn"};
// Shares its id with Chinese_Simplified, which is earlier in AllLanguages, so a lookup by id never
// ends here; a lookup by ELanguage::Chinese_Traditional does.
const Language Language::Chinese_Traditional{ELanguage::Chinese_Traditional, "Chinese_Simplified", "Chinese_Simplified",
                                             "zh-CN", "lang_zh_cn"};
// The two lookups part here: the id "Chinese_Traditional" gives this row, while the enum value of
// the same name gives the row before it.
const Language Language::Chinese_Traditional_HK{ELanguage::Chinese_Traditional, "Chinese_Traditional",
                                                "Chinese_Traditional", "zh-HK", "lang_zh_tw"};
const Language Language::Chinese_Taiwan{ELanguage::Chinese_Taiwan, "Chinese_Taiwan", "Chinese_Taiwan", "zh-TW",
                                        "lang_zh_tw"};
const Language Language::Thai{ELanguage::Thai, "Thai", "Thai", "th-TH", "lang_th"};
const Language Language::Korean{ELanguage::Korean, "Korean", "Korean", "ko-KR", "lang_ko"};
const Language Language::Arabic{ELanguage::Arabic, "Arabic", "Arabic", "ar-AE", "lang_ar"};
const Language Language::Farsi{ELanguage::Farsi, "Farsi", "Farsi", "fa-IR", "lang_fa"};
const Language Language::Filipino{ELanguage::Filipino, "Filipino", "Filipino", "en-PH", "lang_tl"};
const Language Language::Indonesian{ELanguage::Indonesian, "Indonesian", "Indonesian", "id-ID", "lang_id"};
const Language Language::Malay{ELanguage::Malay, "Malay", "Malay", "en-PH", "lang_ms"};
const Language Language::Polish{ELanguage::Polish, "Polish", "Polish", "pl-PL", "lang_pl"};
const Language Language::Vietnamese{ELanguage::Vietnamese, "Vietnamese", "Vietnamese", "vi-VN", "lang_vn"};

// For rows that share an id or enum value, the first one here wins, so moving an entry can change
// what a stored id loads. The size must match the number of entries: a larger one would leave null
// pointers at the end, which the loops in Get dereference.
const std::array<const Language*, 48> Language::AllLanguages{&English,
                                                             &German,
                                                             &French,
                                                             &FrenchBE,
                                                             &Russian,
                                                             &Italian,
                                                             &Portugese,
                                                             &Spanish,
                                                             &Turkish,
                                                             &Dutch,
                                                             &DutchBE,
                                                             &Norwegian,
                                                             &Swedish,
                                                             &Danish,
                                                             &Japanese,
                                                             &Chinese_Simplified,
                                                             &Chinese_Traditional,
                                                             &Chinese_Traditional_HK,
                                                             &Chinese_Taiwan,
                                                             &Korean,
                                                             &Thai,
                                                             &Arabic,
                                                             &PortugeseBrazil,
                                                             &NorwegianBokmal,
                                                             &SpanishAR,
                                                             &SpanishBO,
                                                             &SpanishCL,
                                                             &SpanishCO,
                                                             &SpanishCR,
                                                             &SpanishDO,
                                                             &SpanishEC,
                                                             &SpanishSV,
                                                             &SpanishGT,
                                                             &SpanishHN,
                                                             &SpanishMX,
                                                             &SpanishNI,
                                                             &SpanishPA,
                                                             &SpanishPY,
                                                             &SpanishPE,
                                                             &SpanishPR,
                                                             &SpanishUY,
                                                             &SpanishVE,
                                                             &Farsi,
                                                             &Filipino,
                                                             &Indonesian,
                                                             &Malay,
                                                             &Polish,
                                                             &Vietnamese};

// Compares the text exactly, including case, because one side is a string_view. "French" finds a
// row, while "french" and an empty id find none.
const Language* Language::Get(std::string_view id) {
    for (const Language* row : AllLanguages)
        if (row->id == id)
            return row;
    return nullptr;
}

// Each enumerator has at least one row, so null comes back only for a value outside the enum, such
// as one cast from a number.
const Language* Language::Get(ELanguage languageEnum) {
    for (const Language* row : AllLanguages)
        if (row->languageEnum == languageEnum)
            return row;
    return nullptr;
}

// Never fails: an unknown or outdated id gives English. Callers that must know whether the id was
// found need Get instead.
const Language& Language::GetOrEnglish(std::string_view id) {
    const Language* row = Get(id);
    return row ? *row : English;
}

} // namespace MTREnums
