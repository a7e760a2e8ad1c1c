#pragma once

#include "core/services/SingletonComponent.h"
#include "engine/widgets/PointerHandler.h"

namespace MTR {

/// Knows whether the current press went to the island rather than to a widget.
class InputManager : public SingletonComponent<InputManager>, public IPressListener {
public:
    void OnFirstFrame() override;
    void OnLateFrame() override;
    void OnPress(bool isDown) override;

    /// Stays true to the end of the frame in which the last press ends.
    bool IsGameInput() const { return isGameInput; }
    void SetIsGameInput(bool value) { isGameInput = value; }

private:
    bool waitTillEndOfFrame = false;
    int downCount = 0;
    bool isGameInput = false;
};

} // namespace MTR
