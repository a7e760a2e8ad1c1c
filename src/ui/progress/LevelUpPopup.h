#pragma once

#include "core/economy/Currencies.h"
#include "engine/widgets/LabelWidget.h"
#include "engine/widgets/SpriteWidget.h"
#include "ui/layout/UIGridPivot.h"
#include "ui/popups/PopupBaseState.h"

namespace MTR {

/// Announces a new level, with the buildings that it unlocks or else with its reward.
class LevelUpPopupState : public PopupBaseState {
public:
    static constexpr std::size_t MAX_VISIBLE_NEWLY_UNLOCKED_BUILDINGS = 2;

    using PopupBaseState::Leave;

    void UpdateElements(int level, const Currencies& reward);
    /// May show the level-up advertisement.
    void Leave(State* newState) override;

private:
    int _level = 0;
};

class LevelUpPopupView : public PopupBaseView {
public:
    void Init() override;

    /// `currency` is an icon's name.
    void ShowCurrency(const std::string& title, const std::string& reward, const std::string& currency);
    void ShowBuildings(const std::string& title, const std::string& subtitle, const Sprite& sprite1,
                       const std::string& text1, const Sprite& sprite2, const std::string& text2);

    Ref<LabelWidget> TitleLabel;
    Ref<LabelWidget> SubtitleLabel;
    /// Each icon's parent is a slot of the grid, and holds its label too.
    Ref<SpriteWidget> BuildingIcon1;
    Ref<LabelWidget> BuildingLabel1;
    Ref<SpriteWidget> BuildingIcon2;
    Ref<LabelWidget> BuildingLabel2;
    Ref<UIGridPivot> Grid;
    Ref<LabelWidget> CurrencyLabel;
    Ref<SpriteWidget> CurrencyIcon;
    Ref<LabelWidget> AvailableLabel;

private:
    void PrepareIcon(LabelWidget& label, SpriteWidget& widget, const std::string& text, const Sprite& icon) const;

    Vector2 iconCanvas;
};

} // namespace MTR
