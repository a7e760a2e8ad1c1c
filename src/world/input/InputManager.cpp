#include "world/input/InputManager.h"

#include "engine/widgets/PointerRouter.h"

namespace MTR {

void InputManager::OnFirstFrame() {
    PointerRouter::Current().SetUnhandledPressReceiver(&Object());
}

void InputManager::OnLateFrame() {
    if (std::exchange(waitTillEndOfFrame, false))
        isGameInput = false;
}

void InputManager::OnPress(bool isDown) {
    downCount = std::max(0, downCount + (isDown ? 1 : -1));
    // A press that begins in the frame in which the last one ended must keep the island's input.
    waitTillEndOfFrame = downCount == 0;
    if (isDown)
        isGameInput = true;
}

} // namespace MTR
