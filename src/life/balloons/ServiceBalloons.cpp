/*
 * Decides when the city asks for more of a public service, and lists the buildings that provide
 * it. The number of each building times the citizens it serves gives the capacity, which
 * IsOutgrown compares with the population; HasCause also wants at least one of the buildings
 * unlocked. The subclasses supply the texts and the buildings, and education its own comparison.
 */
#include "life/balloons/ServiceBalloons.h"

#include "city/state/MTRGameState.h"
#include "city/state/MTRGameStats.h"
#include "life/balloons/MTRFeedbackManager.h"

#include <algorithm>

namespace MTR {

ServiceBalloon::ServiceBalloon(SpeechBaloonType kind, const char* textKey, const char* listTitleKey,
                               std::vector<Provider> providers)
    : MessageBalloon(kind, textKey), listTitleKey(listTitleKey), providers(std::move(providers)) {}

int ServiceBalloon::CitizensServed() const {
    int served = 0;
    for (const auto& [building, citizensServed] : providers)
        served += stats->NumberOf(building) * citizensServed;
    return served;
}

// With one fire station of each kind 1400 are served, and the balloon waits for a population of
// 2100. The first provider sets the step, so the list must not be empty, and its order matters
// where capacities differ.
bool ServiceBalloon::IsOutgrown() const {
    return CitizensServed() + providers.front().citizensServed <= gameState->Population();
}

bool ServiceBalloon::HasCause() {
    const auto isUnlocked = [this](const Provider& provider) {
        return gameState->Level() >= GetUnlockLevel(provider.building);
    };
    return IsOutgrown() && std::ranges::any_of(providers, isUnlocked);
}

void ServiceBalloon::OnAccepted() {
    std::vector<std::string> buildings;
    // Buildings that are still locked are listed too.
    for (const Provider& provider : providers)
        buildings.emplace_back(provider.building);
    feedbackManager->OpenCustomItemList(listTitleKey, buildings);
}

MTRFiredepartmentWantedBalloon::MTRFiredepartmentWantedBalloon()
    : ServiceBalloon(SpeechBaloonType::FiredepartmentWanted, "feedback_firedepartment_needed",
                     "feedback_firedepartments", {{"fire_department", 700}, {"2_fire_department", 700}}) {}

MTRHospitalWantedBalloon::MTRHospitalWantedBalloon()
    : ServiceBalloon(SpeechBaloonType::HospitalWanted, "feedback_hospitals_needed", "feedback_medical_care",
                     {{"hospital_2", 800}, {"hospital", 800}}) {}

MTRPoliceWantedBalloon::MTRPoliceWantedBalloon()
    : ServiceBalloon(SpeechBaloonType::PoliceWanted, "feedback_policestations_needed", "feedback_crime_fighting",
                     {{"police_station_2", 600}, {"police_station", 600}}) {}

MTREducationBalloon::MTREducationBalloon()
    : ServiceBalloon(SpeechBaloonType::Education, "feedback_schools_needed", "feedback_education",
                     {{"school", 400}, {"school_2", 600}, {"highschool", 700}, {"university", 900}}) {}

// One school serves 400, so a population of 401 is enough to ask; the default would wait for 800.
bool MTREducationBalloon::IsOutgrown() const {
    return CitizensServed() < gameState->Population();
}

} // namespace MTR
