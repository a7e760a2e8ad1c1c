#pragma once

#include "life/balloons/MessageBalloon.h"

namespace MTR {

/// Asks for more of one kind of way, while the city has little of it for its land. OK opens the road menu.
class WayBalloon : public MessageBalloon {
protected:
    using MessageBalloon::MessageBalloon;

    bool IsShortOf(const char* way, int landCellsPerPiece) const;
    void OnAccepted() override;
};

class MTRWalkBalloon : public WayBalloon {
public:
    MTRWalkBalloon() : WayBalloon(SpeechBaloonType::Walk, "feedback_walkways_wanted") {}

protected:
    bool HasCause() override;
};

class MTRBoatBalloon : public WayBalloon {
public:
    MTRBoatBalloon() : WayBalloon(SpeechBaloonType::Boat, "feedback_rivers_wanted") {}

protected:
    bool HasCause() override;
};

class MTRCarBalloon : public WayBalloon {
public:
    MTRCarBalloon() : WayBalloon(SpeechBaloonType::Car, "feedback_roads_wanted") {}

protected:
    bool HasCause() override;
};

} // namespace MTR
