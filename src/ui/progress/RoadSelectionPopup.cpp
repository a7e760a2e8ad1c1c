/*
 * Hands `CloseHoldingQueue` a callback that starts building the picked way on the `Harborview`
 * found in `Init`.
 */
#include "ui/progress/RoadSelectionPopup.h"

#include "city/controller/Harborview.h"
#include "ui/popups/FindOnIsland.h"

namespace MTR {

void RoadSelectionPopupState::Init() {
    PopupBaseState::Init();
    Island = FindOnIsland<Harborview>();
}

void RoadSelectionPopupState::Draw(const Template& way) {
    CloseHoldingQueue({this, [this, way] { Island->StartBuildingRoad(way); }});
}

} // namespace MTR
