#pragma once

#include "life/balloons/MTRSpeechBalloon.h"

namespace MTR {

/// A balloon that has something to say. A tap opens a popup with its text, whose OK leads to the remedy.
class MessageBalloon : public MTRSpeechBalloon {
public:
    bool IsAvailable() override { return MTRSpeechBalloon::IsAvailable() && HasCause(); }
    void OnIconClicked(const std::shared_ptr<VehicleWithMission>& vehicleWithMission) override;

protected:
    MessageBalloon(SpeechBaloonType kind, const char* textKey) : MTRSpeechBalloon(kind), textKey(textKey) {}

    /// The state of the city calls for the message.
    virtual bool HasCause() = 0;
    virtual void OnAccepted() = 0;

private:
    const char* textKey;
};

} // namespace MTR
