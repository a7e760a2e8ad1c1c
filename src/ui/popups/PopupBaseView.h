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

    /// A popup that comes up by itself takes no tap and no Escape for this long after it is first drawn, in unscaled
    /// seconds: what lands within it was aimed at what lay there before, and would close the popup unread.
    static constexpr double ByItselfSeconds = 0.6;

    /// How many popups are open.
    static int& PopupCount();
    static int CalculateNextPopupDepth(int baseDepth);

    void Init() override;
    /// It takes no clicks until it has finished coming in.
    void Open() override;
    /// For one that the player did not ask for: it takes no clicks for `ByItselfSeconds` from the frame after the one
    /// that first draws it, so that a stalled first frame or the return from a pause does not use up that time.
    void CameUpByItself();
    /// It came up by itself a moment ago, and so is kept up to be read.
    bool KeptUpToBeRead() const { return byItself; }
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
    void StopKeepingUp();

    int originalDepth = NotRaised;
    float longestTween = 0;
    /// Unscaled time, as its tweens run.
    std::optional<double> comingInUntil;
    bool byItself = false;
    /// Late-frame moments to come before one that came up by itself has surely been drawn and starts its time.
    int unseenFrames = 0;
};

} // namespace MTR
