#include "ui/achievements/AchievementGoal.h"

#include "engine/base/Format.h"
#include "engine/text/Localization.h"
#include "ui/language/MTRUtilities.h"

namespace MTR {

AchievementGoal AchievementGoal::At(const AchievementDefinition& definition, int level) {
    const float target = definition.ScaledTarget(level);
    const std::string& key = MTRUtilities::IsSingular(target) ? definition.TitleSingular : definition.TitlePlural;
    const AchievementLevel* entry = definition.GetLevel(level);
    return {Format(Localization::Get(key), target), target, entry ? entry->Reward : Currencies::Zero()};
}

std::string AchievementGoal::MaxedOutTitle(const AchievementDefinition& definition) {
    return Format(Localization::Get(definition.TitlePlural), "");
}

} // namespace MTR
