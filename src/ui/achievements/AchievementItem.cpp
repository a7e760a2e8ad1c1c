/*
 * Fills one list row from an achievement's definition. A completed achievement gets a full bar and
 * a fixed text, while an open one shows its progress towards the current level and one currency of
 * the reward.
 */
#include "ui/achievements/AchievementItem.h"

#include "core/achievements/AchievementDefinition.h"
#include "engine/base/Format.h"
#include "engine/base/Math.h"
#include "ui/achievements/AchievementGoal.h"
#include "ui/achievements/RewardRows.h"

namespace MTR {

void AchievementItem::UpdateValues(const AchievementDefinition& definition) {
    constexpr float ShortestBar = 0.1f;
    Icon->SetSpriteName(definition.SpriteName);
    if (definition.Completed()) {
        Title->SetText(AchievementGoal::MaxedOutTitle(definition));
        Progressbar->SetValue(1);
        Progress->SetText("");
        Reward1->SetKey("maxed_out");
        Currency1Toggle->SetEnabled(false);
    } else {
        const auto goal = AchievementGoal::At(definition, definition.Level());
        const float value = definition.ScaledValue();
        Title->SetText(goal.title);
        // A small start stays visible: 2 of 50 is 0.04 and is drawn as 0.1.
        Progressbar->SetValue(std::max(ShortestBar, value / goal.target));
        // Rounding down keeps 9.8 of 10 from reading as "10 / 10".
        Progress->SetText(Format("{0} / {1}", Math::FloorToInt(value), goal.target));
        RewardRows::ShowMainCurrency(goal.reward.Round(RoundingMethod::Floor), *Currency1Toggle, *Reward1);
    }
    CurrencyContainer->SetEnabled(true);
    // The texts and the currency icon have changed by now, so the centring has to come last.
    CurrencyContainer->Reposition();
}

} // namespace MTR
