#pragma once

#include "engine/widgets/PanelWidget.h"
#include "engine/widgets/Tween.h"
#include "ui/fsm/GUIView.h"

namespace MTR {

class PopupBaseState;

/// The view of a popup: it animates in and out, and raises its panel above the popups below it.
class PopupBaseView : public GUIView {
public:
    using GUIView::Close;
    using GUIView::Open;

    /// A popup that comes up by itself takes no tap for this long, in unscaled seconds: a tap that lands within it was
    /// aimed at what lay there before, and would close the popup unread.
    static constexpr double ByItselfSeconds = 0.6;

    /// How many popups are open.
    static int& PopupCount();
    static int CalculateNextPopupDepth(int baseDepth);

    void Init() override;
    /// It takes no clicks until it has finished coming in.
    void Open() override;
    /// For one that the player did not ask for: it takes no clicks for `ByItselfSeconds` from its opening.
    void CameUpByItself();
    void Close() override;
    void OnLateFrame() override;

    virtual void OnBlackOverlayClicked() { OnCloseClicked(); }
    virtual void OnCloseClicked();
    virtual void OnBackClicked();

    void AnimateIn();
    /// It takes no clicks from here until it is opened again.
    void AnimateOut();
    void SetActiveStateButtons(bool activate);

    /// The seconds that closing takes.
    float LongestTween() const { return longestTween; }
    PopupBaseState* PopupState() const;

    std::vector<Ref<Tween>> Tweens;

protected:
    Ref<PanelWidget> popupPanel;

private:
    static constexpr int NotRaised = -1;

    void TakeNoClicksFor(double seconds);

    int originalDepth = NotRaised;
    float longestTween = 0;
    /// Unscaled time, as its tweens run.
    std::optional<double> comingInUntil;
};

} // namespace MTR
