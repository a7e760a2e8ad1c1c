#include "ui/popups/PopupBaseView.h"

#include "engine/base/Process.h"
#include "engine/scene/Time.h"
#include "ui/popups/PopupBaseState.h"

#include <utility>

namespace MTR {
namespace {

constexpr int DepthPerPopup = 100;
/// Late-frame moments from the opening of a popup until it has surely been drawn once: opened within a frame, it is
/// drawn at that frame's end; opened between frames (as the game resumes), at the next one's.
constexpr int FramesUntilDrawn = 2;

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
    StopKeepingUp();
    SetActiveStateButtons(true);
    // Until it has come in, a tap on it cannot be meant for what it shows.
    TakeNoClicksFor(longestTween);
    if (originalDepth < 0)
        originalDepth = popupPanel->depth;
    popupPanel->depth = CalculateNextPopupDepth(originalDepth);
    GUIView::Open();
}

void PopupBaseView::CameUpByItself() {
    byItself = true;
    unseenFrames = FramesUntilDrawn;
    comingInUntil.reset();
    popupPanel->interactive = false;
}

void PopupBaseView::StopKeepingUp() {
    byItself = false;
    unseenFrames = 0;
}

void PopupBaseView::TakeNoClicksFor(double seconds) {
    comingInUntil = Time::Unscaled() + seconds;
    popupPanel->interactive = seconds <= 0;
}

void PopupBaseView::OnLateFrame() {
    if (unseenFrames > 0 && --unseenFrames == 0)
        TakeNoClicksFor(std::max<double>(longestTween, ByItselfSeconds));
    if (comingInUntil && Time::Unscaled() >= *comingInUntil) {
        comingInUntil.reset();
        byItself = false;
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
    StopKeepingUp();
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
