#pragma once

#include "core/Namespaces.h"
#include "engine/render/SpriteRenderer.h"

namespace Vantor {
class Camera;
}

namespace KestrelEngine {
class AchievementDefinition;
class IsometricIsland;
} // namespace KestrelEngine

namespace MTR {

/// The sleigh that crosses the island in the Christmas season, starting from above the player's view. A tap on it
/// gives one gift a flight.
class MTRSantaCraft : public Component {
public:
    /// World units a second sideways, and half as many downwards.
    int Speed = 5;
    /// Seconds between two looks at whether the last flight is over.
    float santaCraftAppearanceInterval = 35;

    /// A flight is under way.
    bool IsAlive() const { return _isAlive; }
    /// The first flight starts at once.
    void Spawn(IsometricIsland& island);
    /// Starts a flight.
    void RepositionRandomly();
    void ClickHandler(SceneObject& target);

    void OnCreate() override;
    void OnFrame() override;

private:
    Routine SpawnRoutine();
    bool IsOverIsland() const;
    AchievementDefinition& _ChristmasAchievement();

    bool _isGiftCollected = false;
    /// It flies from left to right.
    bool _isMirrored = false;
    bool _isAlive = false;
    Ref<Camera> _camera;
    Ref<SpriteRenderer> _spriteRenderer;
    Ref<IsometricIsland> _island;
    Ref<AchievementDefinition> _christmasAchievement;
};

} // namespace MTR
