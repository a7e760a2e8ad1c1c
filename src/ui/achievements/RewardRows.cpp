/*
 * Puts cash and gold into up to two rows. Cash takes the first row, and gold moves up when there
 * is no cash.
 */
#include "ui/achievements/RewardRows.h"

#include "city/economy/CurrencyNames.h"
#include "core/economy/Formatter.h"
#include "ui/language/MTRUtilities.h"

namespace MTR {
namespace {

void ShowCurrency(const Currencies& reward, bool gold, UIToggleImages& toggle, LabelWidget& amount) {
    toggle.SetEnabled(true);
    // The toggle picks the gold image for true and the cash image for false, matching the amount
    // below.
    toggle.Toggle(gold);
    amount.SetText(
        Formatter::Instance().GameCurrency(reward.GetValue(gold ? CurrencyNames::Gold : CurrencyNames::Cash)));
}

} // namespace

void RewardRows::ShowReward(const Currencies& reward) const {
    // Clears a second row left from an earlier reward.
    HideReward();
    ShowMainCurrency(reward, *Currency1Toggle, *Reward1);
    // With 200 cash and 5 gold, the first row shows 200 and the second 5. With gold alone the
    // first row has it already.
    if (MTRUtilities::HasCash(reward) && MTRUtilities::HasGold(reward))
        ShowCurrency(reward, true, *Currency2Toggle, *Reward2);
}

void RewardRows::HideReward() const {
    Currency1Toggle->SetEnabled(false);
    Currency2Toggle->SetEnabled(false);
    Reward1->SetText("");
    Reward2->SetText("");
}

void RewardRows::ShowMainCurrency(const Currencies& reward, UIToggleImages& toggle, LabelWidget& amount) {
    ShowCurrency(reward, !MTRUtilities::HasCash(reward), toggle, amount);
}

} // namespace MTR
