#pragma once

#include "life/balloons/MTRSpeechBalloon.h"
#include "life/plings/PlingType.h"

namespace MTR {

/// A balloon that pays when it is tapped, and shows what it paid over its vehicle.
class RewardBalloon : public MTRSpeechBalloon {
public:
    using MTRSpeechBalloon::MTRSpeechBalloon;

    void OnIconClicked(const std::shared_ptr<VehicleWithMission>& vehicleWithMission) override;

protected:
    struct Reward {
        PlingType pling;
        int amount;
    };

    virtual Reward Give() = 0;
    /// Earns from `least` up to but not including `limit`, both times a tenth of the player's level.
    int EarnByLevel(const char* currency, int least, int limit);
};

/// The only ordinary kind while the citizens' gifts are being collected. It has no cool-down.
class MTRGiftBalloon : public RewardBalloon {
public:
    MTRGiftBalloon() : RewardBalloon(SpeechBaloonType::Gift) {}
    bool IsAvailable() override;

protected:
    Reward Give() override;
};

/// Santa cars get it without its availability being asked.
class MTRChristmasGiftBalloon : public RewardBalloon {
public:
    MTRChristmasGiftBalloon() : RewardBalloon(SpeechBaloonType::Gift) {}
    bool IsAvailable() override;

protected:
    Reward Give() override;
};

/// Shows in a city that is happier than it needs to be.
class MTRSmileBalloon : public RewardBalloon {
public:
    MTRSmileBalloon() : RewardBalloon(SpeechBaloonType::Smile) {}
    bool IsAvailable() override;

protected:
    Reward Give() override;
};

class MTRCashBalloon : public RewardBalloon {
public:
    MTRCashBalloon() : RewardBalloon(SpeechBaloonType::Cash) {}

protected:
    Reward Give() override;
};

class MTRXPBalloon : public RewardBalloon {
public:
    MTRXPBalloon() : RewardBalloon(SpeechBaloonType::XP) {}

protected:
    Reward Give() override;
};

} // namespace MTR
