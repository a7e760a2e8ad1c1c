#pragma once

#include "life/balloons/MessageBalloon.h"

#include <vector>

namespace MTR {

/// Asks for a public service that the population has outgrown, once the player may build it. OK lists its buildings.
class ServiceBalloon : public MessageBalloon {
protected:
    struct Provider {
        const char* building;
        int citizensServed;
    };

    ServiceBalloon(SpeechBaloonType kind, const char* textKey, const char* listTitleKey,
                   std::vector<Provider> providers);

    int CitizensServed() const;
    /// By default, when one more building would be used to the full.
    virtual bool IsOutgrown() const;
    bool HasCause() override;
    void OnAccepted() override;

private:
    const char* listTitleKey;
    /// In the order of the list.
    std::vector<Provider> providers;
};

class MTRFiredepartmentWantedBalloon : public ServiceBalloon {
public:
    MTRFiredepartmentWantedBalloon();
};

class MTRHospitalWantedBalloon : public ServiceBalloon {
public:
    MTRHospitalWantedBalloon();
};

class MTRPoliceWantedBalloon : public ServiceBalloon {
public:
    MTRPoliceWantedBalloon();
};

/// Asks as soon as one citizen has no place.
class MTREducationBalloon : public ServiceBalloon {
public:
    MTREducationBalloon();

protected:
    bool IsOutgrown() const override;
};

} // namespace MTR
