/*
 * Creates plings and mission balloons from templates under UI3D and hands each its sprite and
 * place; from then on they run and remove themselves. Sprites are looked up in lists of pairs,
 * where the first entry of a type counts.
 */
#include "life/plings/IconManager.h"

#include "life/balloons/MTRSpeechBalloon.h"
#include "life/balloons/VehicleWithMission.h"
#include "life/plings/Icon.h"
#include "life/plings/Pling.h"
#include "life/settings/MTRAudioManager.h"
#include "world/vehicles/Vehicle.h"

#include <algorithm>

namespace MTR {
namespace {

constexpr float PlingSeconds = 3;
constexpr Vector3 XPOffset{0, -60};

} // namespace

void IconManager::Show(PlingType icon, const std::string& value, Vector3 position, bool playSound) {
    // The template must carry a Pling: the component is used without a check.
    Pling& pling = *PlingTemplate.Instantiate(UI3D).GetComponent<Pling>();
    if (playSound)
        MTRAudioManager::Instance()->PlayPling(pling);
    pling.Show(GetSprite(icon), value, position, PlingSeconds);
}

void IconManager::Show(PlingType icon, const std::string& value, const std::string& xp, Vector3 position) {
    Show(icon, value, position);
    // Both plings rise equally far in the same time, so they keep their distance: one goes from
    // 200 to 300 while the XP goes from 140 to 240.
    Show(PlingType::XP, xp, position + XPOffset, false);
}

void IconManager::ShowMission(const std::shared_ptr<VehicleWithMission>& mission) {
    if (!mission->Vehicle)
        return;
    Icon& balloon = *MissionTemplate.Instantiate(UI3D).GetComponent<Icon>();
    // `Icon::Show` works out the time from the mission itself, so the length passed here matters
    // just to an override.
    balloon.Show(GetSprite(mission->Mission->MissionType()), mission->Vehicle->Object(),
                 mission->EndTime - mission->StartTime, mission);
}

std::string IconManager::GetSprite(PlingType type) const {
    const auto entry = std::ranges::find(Plings, type, &PlingSpriteIcon::Type);
    return entry != Plings.end() ? entry->SpriteName : std::string();
}

Sprite IconManager::GetSprite(SpeechBaloonType type) const {
    const auto entry = std::ranges::find(Speeches, type, &SpeechSpriteIcon::Type);
    return entry != Speeches.end() ? entry->SpriteName : Sprite();
}

} // namespace MTR
