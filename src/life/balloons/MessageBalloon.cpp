/*
 * Runs the base handling of the tap first, then opens the popup, whose acceptance calls OnAccepted
 * on this balloon.
 */
#include "life/balloons/MessageBalloon.h"

#include "life/balloons/MTRFeedbackManager.h"

namespace MTR {

void MessageBalloon::OnIconClicked(const std::shared_ptr<VehicleWithMission>& vehicleWithMission) {
    MTRSpeechBalloon::OnIconClicked(vehicleWithMission);
    feedbackManager->showFeedbackPopup(spriteName, textKey, {this, &MessageBalloon::OnAccepted});
}

} // namespace MTR
