#pragma once

#include "core/economy/Currencies.h"
#include "engine/widgets/LabelWidget.h"
#include "ui/layout/UIToggleImages.h"

namespace MTR {

/// A reward's cash and gold, for the views that show one. The second row shows only when there is both.
struct RewardRows {
    void ShowReward(const Currencies& reward) const;
    void HideReward() const;

    /// Cash if there is any, else gold.
    static void ShowMainCurrency(const Currencies& reward, UIToggleImages& toggle, LabelWidget& amount);

    Ref<UIToggleImages> Currency1Toggle;
    Ref<LabelWidget> Reward1;
    Ref<UIToggleImages> Currency2Toggle;
    Ref<LabelWidget> Reward2;
};

} // namespace MTR
