/*
 * Carries a tap on one of the view's buttons to the way that it stands for. Each click handler
 * calls its counterpart in the state, which passes its own template to `Draw`. `Draw` relies on
 * `Island`, so `Init` has to run before a click.
 */
#pragma once

#include "engine/scene/Template.h"
#include "ui/popups/PopupBaseState.h"

namespace MTR {

class Harborview;

/// Lets the player pick the kind of way to draw.
class RoadSelectionPopupState : public PopupBaseState {
public:
    void Init() override;

    void RoadClicked() { Draw(roadTemplate); }
    void WalkwayClicked() { Draw(walkwayTemplate); }
    void RiverClicked() { Draw(riverTemplate); }
    void RailClicked() { Draw(railTemplate); }

    Template roadTemplate;
    Template walkwayTemplate;
    Template riverTemplate;
    Template railTemplate;

private:
    void Draw(const Template& way);

    Ref<Harborview> Island;
};

class RoadSelectionPopupView : public PopupBaseView {
public:
    void OnRoadClicked() { StateAs<RoadSelectionPopupState>().RoadClicked(); }
    void OnWalkwayClicked() { StateAs<RoadSelectionPopupState>().WalkwayClicked(); }
    void OnRiverClicked() { StateAs<RoadSelectionPopupState>().RiverClicked(); }
    void OnRailClicked() { StateAs<RoadSelectionPopupState>().RailClicked(); }
};

} // namespace MTR
