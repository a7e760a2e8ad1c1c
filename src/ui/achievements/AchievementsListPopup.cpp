/*
 * Shows the achievements as a list of reused rows. Init creates the rows, and entering refreshes
 * them and subscribes to the manager's changes of order and activity, each of which fills the rows
 * again. Leaving unsubscribes. Rows belong to positions and not to achievements, so a new order
 * moves no row.
 */
#include "ui/achievements/AchievementsListPopup.h"

#include "core/scheduling/ActionInvoker.h"
#include "life/achievements/MTRAchievementManager.h"
#include "ui/popups/FindOnIsland.h"

namespace MTR {

void AchievementsListPopupState::Init() {
    PopupBaseState::Init();
    achievementManager = FindOnIsland<MTRAchievementManager>();
    if (achievementManager)
        ViewAs<AchievementsListPopupView>().Populate(achievementManager->SortedAchievements());
}

void AchievementsListPopupState::Enter(State* oldState) {
    PopupBaseState::Enter(oldState);
    // The base class may have left the popup closed, and then it must not subscribe.
    if (Closed())
        return;
    UpdateList();
    // It is entered again when a popup above it closes.
    Unsubscribe();
    achievementManager->AchievementOrderChanged.Add(this, &AchievementsListPopupState::UpdateList);
    achievementManager->AchievementsActiveChanged.Add(this, &AchievementsListPopupState::OnActiveChanged);
}

void AchievementsListPopupState::Leave(State* newState, bool closeView) {
    Unsubscribe();
    State::Leave(newState, closeView);
}

void AchievementsListPopupState::UpdateList() {
    ViewAs<AchievementsListPopupView>().UpdateValues(achievementManager->SortedAchievements());
}

void AchievementsListPopupState::Unsubscribe() {
    achievementManager->AchievementOrderChanged.Remove(this, &AchievementsListPopupState::UpdateList);
    achievementManager->AchievementsActiveChanged.Remove(this, &AchievementsListPopupState::OnActiveChanged);
}

void AchievementsListPopupView::Populate(const AchievementManager::Definitions& list) {
    // Only missing rows are made: with 8 rows and 10 achievements, two are added.
    while (items.size() < list.size())
        items.emplace_back(AchievementItemTemplate.Instantiate(&Grid->Object()).GetComponent<AchievementItem>());
    InternalUpdateValues(list);
}

void AchievementsListPopupView::UpdateValues(const AchievementManager::Definitions& list) {
    if (Object().IsActiveInHierarchy())
        ActionInvoker::InvokeNextFrame(*this, {this, [this, list] { InternalUpdateValues(list); }});
    else
        InternalUpdateValues(list);
}

void AchievementsListPopupView::InternalUpdateValues(const AchievementManager::Definitions& list) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        items.at(i)->UpdateValues(*list[i]);
        // An inactive achievement keeps its row but hides it, so that list and row indexes still
        // match.
        items[i]->Object().SetActive(list[i]->IsActive());
    }
    // The grid is laid out after rows are shown or hidden, and the scroll position is reset on the
    // finished layout.
    Grid->Reposition();
    Scrollview->ResetPosition();
}

} // namespace MTR
