/*
 * Tests the comparison of leaderboard entries and the assembly of the signing key from two
 * settings. The comparison has to change its sign when the arguments are swapped and give zero for
 * equal entries, as sorting needs. The key is read again after each override, and one bad table
 * entry empties it.
 */
#include "engine/base/Settings.h"
#include "online/leaderboards/LeaderboardEntry.h"
#include "online/social/MTROrvaneServices.h"
#include "support/EngineTest.h"

#include <climits>

namespace MTR {
namespace {

using SocialServicesTest = Testing::EngineTest;

TEST_F(SocialServicesTest, TheFirstScoreThatDiffersDecidesHoweverFarApartTheyAre) {
    using Scores = std::array<int, 4>;
    const auto entry = [](Scores scores) {
        return Kestrel::Cloud::LeaderboardEntry("", "", scores[0], scores[1], scores[2], scores[3], 0, false);
    };
    // Earlier scores outrank later ones, so 2,0,0,0 beats 1,9,9,9. In the last two pairs a
    // subtraction would overflow: INT_MAX - (-2) does not fit an int, nor does 0 - INT_MIN.
    const std::pair<Scores, Scores> betterAndWorse[] = {
        {{2, 0, 0, 0}, {1, 9, 9, 9}},
        {{1, 1, 1, 2}, {1, 1, 1, 1}},
        {{INT_MAX, 0, 0, 0}, {-2, 0, 0, 0}},
        {{1, 1, 0, 0}, {1, INT_MIN, 0, 0}},
    };
    for (const auto& [better, worse] : betterAndWorse) {
        EXPECT_LT(MTROrvaneServices::LeaderboardSort(entry(better), entry(worse)), 0);
        EXPECT_GT(MTROrvaneServices::LeaderboardSort(entry(worse), entry(better)), 0);
        EXPECT_EQ(MTROrvaneServices::LeaderboardSort(entry(worse), entry(worse)), 0);
    }
}

TEST_F(SocialServicesTest, TheSigningKeyIsPickedFromTheSettingsOrIsNone) {
    EXPECT_EQ(MTROrvaneServices::LeaderboardSecret(), "");

    Settings::Override("signingKeyText", "ab" + std::string(97, '-') + "z");
    // Each entry less 65 is a position in the text of 100 characters: 164 picks the last, "z", 65
    // the first, "a", and 66 the second, "b".
    Json::Array table(100, 66);
    table[0] = 164;
    table[1] = 65;
    Settings::Override("signingKeyTable", table);
    EXPECT_EQ(MTROrvaneServices::LeaderboardSecret(), "za" + std::string(98, 'b'));

    // 64 and 165 lie just outside the range 65 to 164, and "66" is text instead of a number.
    for (const Json& outside : {Json(64), Json(165), Json("66")}) {
        table[50] = outside;
        Settings::Override("signingKeyTable", table);
        EXPECT_EQ(MTROrvaneServices::LeaderboardSecret(), "");
    }
}

} // namespace
} // namespace MTR
