/*
 * Checks that languages can be looked up by id or enum value, that listed languages have flag
 * sprites, and that the text and picture helpers give the expected results. The tests share no
 * state beyond the engine fixture. The amounts test loads its own small CSV first, because its
 * wording comes from those keys.
 */
#include "ui/language/Language.h"
#include "engine/text/Localization.h"
#include "engine/widgets/SpriteWidget.h"
#include "support/EngineTest.h"
#include "ui/language/MTRUtilities.h"

namespace MTR {
namespace {

using LanguageTest = Testing::EngineTest;

TEST_F(LanguageTest, TheFirstRowOfAnIdOrValueWins) {
    const std::pair<const char*, const char*> localeById[] = {
        {"French", "fr-FR"},      {"SpanishLA", "es-AR"},          {"Norwegian", "nn-NO"},          {"Dutch", "nl-NL"},
        {"PortugeseBR", "pt-BR"}, {"Chinese_Simplified", "zh-CN"}, {"Chinese_Traditional", "zh-HK"}};
    for (const auto& [id, locale] : localeById)
        EXPECT_EQ(Language::Get(id)->LocaleIdentifier(), locale);
    EXPECT_EQ(Language::Get("Chinese_Simplified")->LanguageEnum(), ELanguage::Chinese_Simplified);
    // The Traditional value leads to the id "Chinese_Simplified", so code must not assume that an
    // enum value and its row's id carry the same name.
    EXPECT_EQ(Language::Get(ELanguage::Chinese_Traditional)->Id(), "Chinese_Simplified");
    // Ids are case-sensitive, and an unknown id gives null. GetOrEnglish falls back to the shared
    // English row, hence the comparison by address.
    EXPECT_EQ(Language::Get("english"), nullptr);
    EXPECT_EQ(&Language::GetOrEnglish("Klingon"), &Language::English);
}

TEST_F(LanguageTest, EveryRowHasItsFlag) {
    for (const Language* row : Language::AllLanguages)
        EXPECT_TRUE(SpriteWidget::Find(row->FlagSprite())) << row->Id();
}

TEST_F(LanguageTest, AnAmountReadsAsCashGoldAndExperience) {
    Localization::LoadCsv("Key,English\ncash,cash\ngold,gold\nexperience,XP\n");
    // The result follows a fixed order, not the order given, and 15004 / 10 = 1500.4 loses its
    // fraction.
    EXPECT_EQ(MTRUtilities::LocalizedString({{"XP", 7}, {"Gold", 3}, {"Cash", Decimal(15004) / 10}}),
              "1,500 cash, 3 gold, 7 XP");
    // 0.4 leaves no whole unit to show, so the text is a bare "0" without a currency name.
    EXPECT_EQ(MTRUtilities::LocalizedString(Currencies("Cash", Decimal(4) / 10)), "0");
}

TEST_F(LanguageTest, OnlyQuantitiesFromZeroToOneAreSingular) {
    for (float quantity : {0.f, 0.5f, 1.f})
        EXPECT_EQ(MTRUtilities::QuantityKey(quantity, "k"), "k$1");
    // Negative quantities take the plural key, so a test for "at most one" would be wrong.
    for (float quantity : {-1.f, 1.5f, 2.f})
        EXPECT_EQ(MTRUtilities::QuantityKey(quantity, "k"), "k$n");
}

TEST_F(LanguageTest, APictureGrowsOrShrinksToItsBox) {
    const Rect box{0, 0, 220, 220};
    // The smaller ratio wins: 220/100 = 2.2 against 220/50 = 4.4 gives 220 by 110. In the second
    // case 220/880 = 0.25 gives 110 by 220.
    EXPECT_EQ(MTRUtilities::KeepRectInsideBoundsWhileKeepingAspectRatio(box, {0, 0, 100, 50}), (Rect{0, 0, 220, 110}));
    EXPECT_EQ(MTRUtilities::KeepRectInsideBoundsWhileKeepingAspectRatio(box, {0, 0, 440, 880}), (Rect{0, 0, 110, 220}));
}

} // namespace
} // namespace MTR
