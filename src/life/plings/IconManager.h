#pragma once

#include "core/services/SingletonComponent.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "life/balloons/SpeechBaloonType.h"
#include "life/plings/PlingType.h"

namespace MTR {

struct VehicleWithMission;

/// Spawns what floats over the island: reward plings and mission balloons. Positions are in the world.
class IconManager : public SingletonComponent<IconManager> {
public:
    struct PlingSpriteIcon {
        PlingType Type;
        std::string SpriteName;
    };

    struct SpeechSpriteIcon {
        SpeechBaloonType Type;
        Sprite SpriteName;
    };

    Ref<SceneObject> UI3D;
    Template PlingTemplate;
    Template MissionTemplate;
    std::vector<PlingSpriteIcon> Plings;
    std::vector<SpeechSpriteIcon> Speeches;

    void Show(PlingType icon, const std::string& value, Vector3 position, bool playSound = true);
    /// With a second, silent pling for the XP below it.
    void Show(PlingType icon, const std::string& value, const std::string& xp, Vector3 position);
    /// Nothing when the mission's vehicle is gone.
    void ShowMission(const std::shared_ptr<VehicleWithMission>& mission);

    /// Empty, or none, for a kind without an entry.
    std::string GetSprite(PlingType type) const;
    Sprite GetSprite(SpeechBaloonType type) const;
};

} // namespace MTR
