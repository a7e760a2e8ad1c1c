/*
 * Opens and closes a screen by switching its object on and off, and tells whether one of its
 * buttons is hovered or pressed.
 */
#include "ui/fsm/GUIView.h"

namespace MTR {

void GUIView::Init() {
    Object().SetActive(true);
    Close();
}

void GUIView::Open() {
    Object().SetActive(true);
    _isOpen = true;
}

void GUIView::Close() {
    Object().SetActive(false);
    _isOpen = false;
}

void GUIView::OnFirstFrame() {
    // Inactive buttons are included because they may be shown later. The list is taken only here,
    // so buttons added afterwards are not in it.
    const auto buttons = Object().GetComponentsInChildren<ButtonWidget>(Inactive::Include);
    _subButtons.assign(buttons.begin(), buttons.end());
}

bool GUIView::MouseOverAnyUIButton() const {
    return std::ranges::any_of(_subButtons, [](const ButtonWidget* button) {
        return button && (button->State() == ButtonState::Hover || button->State() == ButtonState::Pressed);
    });
}

} // namespace MTR
