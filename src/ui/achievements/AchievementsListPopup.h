#pragma once

#include "core/achievements/AchievementManager.h"
#include "engine/scene/Template.h"
#include "engine/widgets/GridLayout.h"
#include "engine/widgets/ScrollView.h"
#include "ui/achievements/AchievementItem.h"
#include "ui/popups/PopupBaseState.h"

namespace MTR {

class MTRAchievementManager;

/// Lists the active achievements, and follows their order while it is open.
class AchievementsListPopupState : public PopupBaseState {
public:
    using PopupBaseState::Enter;
    using PopupBaseState::Leave;

    void Init() override;
    void Enter(State* oldState) override;
    void Leave(State* newState, bool closeView) override;

private:
    void UpdateList();
    void OnActiveChanged(const AchievementManager::Definitions&) { UpdateList(); }
    void Unsubscribe();

    Ref<MTRAchievementManager> achievementManager;
};

class AchievementsListPopupView : public PopupBaseView {
public:
    /// Makes one row for each, once.
    void Populate(const AchievementManager::Definitions& list);
    /// While the view is shown, a frame later.
    void UpdateValues(const AchievementManager::Definitions& list);

    Ref<ScrollView> Scrollview;
    Ref<GridLayout> Grid;
    Template AchievementItemTemplate;

private:
    void InternalUpdateValues(const AchievementManager::Definitions& list);

    std::vector<Ref<AchievementItem>> items;
};

} // namespace MTR
