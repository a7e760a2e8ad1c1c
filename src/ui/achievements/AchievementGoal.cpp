/*
 * Builds the title, target and reward that the achievement views show for a level.
 */
#include "ui/achievements/AchievementGoal.h"

#include "core/achievements/AchievementDefinition.h"
#include "engine/base/Format.h"
#include "engine/text/Localization.h"
#include "ui/language/MTRUtilities.h"

namespace MTR {

AchievementGoal AchievementGoal::At(const AchievementDefinition& definition, int level) {
    const float target = definition.ScaledTarget(level);
    // The wording follows the scaled target, the same number that is put into the title.
    const std::string& key = MTRUtilities::IsSingular(target) ? definition.TitleSingular : definition.TitlePlural;
    const AchievementLevel* entry = definition.GetLevel(level);
    return {Format(Localization::Get(key), target), target, entry ? entry->Reward : Currencies::Zero()};
}

std::string AchievementGoal::MaxedOutTitle(const AchievementDefinition& definition) {
    std::string title = Format(Localization::Get(definition.TitlePlural), "");
    // An empty number leaves two spaces: "Build {0} houses" becomes "Build  houses", and erasing
    // one gives "Build houses". A title that starts or ends with the number has no such gap.
    if (const std::size_t gap = title.find("  "); gap != std::string::npos)
        title.erase(gap, 1);
    return title;
}

} // namespace MTR
