/*
 * Adds the achievements, the tutorial, the advisor and the sales to the island. Achievements are
 * built from a table, one definition per row, while the tutorial is wired to components that it
 * looks up on the island. The city's state, statistics and controller must therefore have been
 * added before.
 */
#include "app/island/Progression.h"

#include "city/controller/Harborview.h"
#include "city/state/MTRGameState.h"
#include "city/state/MTRGameStats.h"
#include "life/achievements/MTRAchievementManager.h"
#include "life/advisor/MTRCityAdvisor.h"
#include "life/sales/MTRSaleManager.h"
#include "life/tutorial/MTRTutorialManager.h"
#include "world/grid/IsometricIsland.h"

namespace MTR {
namespace {

struct AchievementLook {
    AchievementType type;
    /// Those that count only for a while are listed first.
    int priority = 0;
    // Stays 1 except for `MinutesPlayed`, which carries 60, the minutes in an hour.
    int valueModifier = 1;
};

constexpr int MinutesPerHour = 60;

constexpr AchievementLook Achievements[] = {
    {AchievementType::Buildings},
    {AchievementType::Population},
    {AchievementType::Employees},
    {AchievementType::Upgrades},
    {AchievementType::CitizenSmiles},
    {AchievementType::Speedups},
    {AchievementType::Expansions},
    {AchievementType::Remove_Rocks},
    {AchievementType::MinutesPlayed, 0, MinutesPerHour},
    {AchievementType::Upgrades_Level10},
    {AchievementType::InviteFriends},
    {AchievementType::WatchVideoAds, 1},
    {AchievementType::ChristmasGifts, 2},
    {AchievementType::CitizenGifts, 3},
};
// A new achievement type without a row stops the build here. Only the number is compared, so a
// type listed twice in place of another would still pass.
static_assert(std::size(Achievements) == AchievementTypeCount);

void AddAchievements(SceneObject& island) {
    auto& manager = island.AddComponent<MTRAchievementManager>();
    for (const AchievementLook& look : Achievements) {
        // The reference is to the definition behind the shared pointer, not to the list's element,
        // so it stays valid when the list grows.
        AchievementDefinition& definition =
            *manager.Achievements.emplace_back(std::make_shared<AchievementDefinition>());
        // Must be set before the three names below, which are built from it. A key of "Buildings"
        // gives the sprite "achievement_Buildings" and the titles "achievement_Buildings$1" and
        // "achievement_Buildings$n".
        definition.Key = KeyOf(look.type);
        definition.SpriteName = "achievement_" + definition.Key;
        definition.TitleSingular = "achievement_" + definition.Key + "$1";
        definition.TitlePlural = "achievement_" + definition.Key + "$n";
        definition.Priority = look.priority;
        definition.ValueModifier = look.valueModifier;
        definition.AchievementCompletedSound = AudioClip("achievement");
    }
}

void AddTutorial(SceneObject& island) {
    auto& tutorial = island.AddComponent<MTRTutorialManager>();
    // The lookup finds only what is already there, so the controller has to be added before the
    // tutorial.
    tutorial.harborview = island.GetComponent<Harborview>();
    tutorial.isometricIsland = island.GetComponent<IsometricIsland>();
    tutorial.gameState = island.GetComponent<MTRGameState>();
    tutorial.gameStats = island.GetComponentInChildren<MTRGameStats>();
    // This takes the island object's one place for a `Serializing`; anything else that saves its
    // state needs an object of its own.
    tutorial.serializing = island.AddComponent<Serializing>();
    tutorial.serializing->StorageKey = "Tutorial";
}

void AddAdvisor(SceneObject& island) {
    auto& advisor = island.AddComponent<MTRCityAdvisor>();
    advisor.ExpandSprite = Sprite::Named("icon/expand");
    advisor.ThumbsUpSprite = Sprite::Named("icon/thumbsup");
}

} // namespace

void AddProgression(SceneObject& island) {
    AddAchievements(island);
    AddTutorial(island);
    AddAdvisor(island);
    island.AddComponent<MTRSaleManager>();
}

} // namespace MTR
