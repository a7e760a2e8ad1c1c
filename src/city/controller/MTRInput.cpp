/*
 * Decides when the island reacts to clicks and the wheel, and finds the point over which the
 * camera starts. Both input checks share one test: a HUD state is current, the mouse is over none
 * of its buttons and the island's camera is enabled. They differ in the condition they put before
 * it.
 */
#include "city/controller/MTRInput.h"

#include "city/land/MTRExpansions.h"
#include "engine/render/Camera.h"
#include "engine/widgets/PointerRouter.h"
#include "ui/popups/PopupManager.h"
#include "world/grid/IsometricGrid.h"
#include "world/grid/IsometricIsland.h"
#include "world/input/InputManager.h"

namespace MTR {

bool MTRInput::ShouldProcessInput() {
    return InputManager::Instance()->IsGameInput() && IsIslandExposed();
}

bool MTRInput::ShouldProcessWheel() {
    return !PointerRouter::Current().IsMouseOverWidget() && IsIslandExposed();
}

bool MTRInput::IsIslandExposed() const {
    const PopupManager* popups = PopupManager::InstanceIfAvailable();
    const MTR::State* screen = popups && popups->fsm ? popups->fsm->CurrentState.Get() : nullptr;
    if (!screen || !screen->IsHUDState() || (screen->View && screen->View->MouseOverAnyUIButton()))
        return false;
    return island->islandCamera && island->islandCamera->IsEnabled();
}

Vector2 MTRInput::GetInitialCameraPosition() {
    Vector2 sum;
    int count = 0;
    for (const ExpansionBlock* block : island->Object().GetComponent<MTRExpansions>()->Blocks()) {
        if (block->Unlocked()) {
            const GridPoint corner(block->Origin());
            // The middle of the block in grid units: an origin of 10 and a size of 5 give 12.5.
            // Each block counts once in the mean, whatever its size.
            sum += Vector2{corner.u + float(block->Size().u) / 2, corner.v + float(block->Size().v) / 2};
            ++count;
        }
    }
    // With no unlocked block the mean would be 0 / 0, so the base class chooses the position.
    if (count == 0)
        return IslandInput::GetInitialCameraPosition();
    return island->grid()->GetWorldPositionForGridPoint({sum.x / float(count), sum.y / float(count)});
}

} // namespace MTR
