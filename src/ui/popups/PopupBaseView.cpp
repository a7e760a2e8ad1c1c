#include "ui/popups/PopupBaseView.h"

#include "engine/base/Process.h"
#include "engine/scene/Time.h"
#include "ui/popups/PopupBaseState.h"

#include <utility>

namespace MTR {
namespace {

constexpr int DepthPerPopup = 100;

struct OpenPopups {
    int count = 0;
};

} // namespace

int& PopupBaseView::PopupCount() {
    return Process::State<OpenPopups>().count;
}

int PopupBaseView::CalculateNextPopupDepth(int baseDepth) {
    return baseDepth + PopupCount() * DepthPerPopup;
}

void PopupBaseView::Init() {
    GUIView::Init();
    popupPanel = Object().GetComponent<PanelWidget>();
    longestTween = 0;
    for (Tween* tween : Tweens) {
        tween->SetEnabled(false);
        longestTween = std::max(longestTween, tween->delay + tween->duration);
    }
}

void PopupBaseView::Open() {
    SetActiveStateButtons(true);
    // A popup that comes up by itself may come up under a tap that was aimed at what lay there before: that tap
    // must not close it, or the player never sees it.
    comingInUntil = Time::Unscaled() + longestTween;
    popupPanel->interactive = longestTween <= 0;
    if (originalDepth < 0)
        originalDepth = popupPanel->depth;
    popupPanel->depth = CalculateNextPopupDepth(originalDepth);
    GUIView::Open();
}

void PopupBaseView::OnLateFrame() {
    if (comingInUntil && Time::Unscaled() >= *comingInUntil) {
        comingInUntil.reset();
        popupPanel->interactive = true;
    }
}

void PopupBaseView::Close() {
    if (originalDepth >= 0)
        popupPanel->depth = std::exchange(originalDepth, NotRaised);
    GUIView::Close();
}

void PopupBaseView::OnCloseClicked() {
    SetActiveStateButtons(false);
    PopupState()->ClosePopup();
}

void PopupBaseView::OnBackClicked() {
    PopupState()->ClosePopup();
}

void PopupBaseView::AnimateIn() {
    for (Tween* tween : Tweens) {
        // The last close may have been cut short.
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}

void PopupBaseView::AnimateOut() {
    comingInUntil.reset();
    popupPanel->interactive = false;
    for (Tween* tween : Tweens)
        tween->PlayReverse();
}

void PopupBaseView::SetActiveStateButtons(bool activate) {
    for (ButtonWidget* button : Object().GetComponentsInChildren<ButtonWidget>(Inactive::Include))
        button->SetEnabled(activate);
}

PopupBaseState* PopupBaseView::PopupState() const {
    return dynamic_cast<PopupBaseState*>(State.Get());
}

} // namespace MTR
