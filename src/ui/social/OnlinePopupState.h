#pragma once

#include "ui/popups/PopupBaseState.h"

namespace MTR {

/// A popup that asks a server something and may close into its answer.
class OnlinePopupState : public PopupBaseState {
public:
    /// The message follows the close, so there is none when the player has closed the popup already.
    void CloseWithPopup(const std::string& text);
};

} // namespace MTR
