#pragma once

#include "engine/widgets/LabelWidget.h"
#include "online/leaderboards/Leaderboard.h"
#include "ui/layout/VantorRecyclerView.h"
#include "ui/popups/PopupBaseView.h"

namespace MTR {

/// One list: the top board, a gap, and the board around the player or else a row that stands in for it.
class LeaderboardsPopupView : public PopupBaseView {
public:
    void SetLeaderboard(Kestrel::Cloud::Leaderboard top, Kestrel::Cloud::Leaderboard personal);
    void SetCurrentIsCountry(bool isCountry);
    /// The tab of the board that is shown is disabled.
    void SetButtonStates();

    int ItemCount() const;
    void SetEntry(SceneObject& go, int index);

    void OnGlobalClicked();
    void OnLocalClicked();
    void OnLoginClicked();

    Ref<VantorRecyclerView> recyclerView;
    Ref<Widget> panelBackground;
    Ref<ButtonWidget> globalButton;
    Ref<ButtonWidget> localButton;
    /// Of the player's own row.
    Color selfColor{0.8f, 0.75f, 1, 0.4f};
    Ref<LabelWidget> footerTextLabel;
    Ref<ButtonWidget> footerTextButton;
    /// Says why the top board is empty.
    Ref<LabelWidget> emptyLabel;

private:
    void UpdateNotes();

    bool _currentIsCountry = false;
    bool _isInTop = false;
    std::string _qagid;
    std::optional<Kestrel::Cloud::Leaderboard> _currentTop;
    std::optional<Kestrel::Cloud::Leaderboard> _currentLocal;
};

} // namespace MTR
