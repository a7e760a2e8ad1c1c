#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "world/grid/GridIndex.h"

#include <array>

namespace Vantor {
class SpriteRenderer;
}

namespace KestrelEngine {

class IsometricGrid;
class Road;
class VehicleAnimator;

/// A car, pedestrian, boat or wagon. It drives from the middle of one cell of its way to the next, takes a random turn
/// at each, and reports to the vehicle manager when it cannot go on.
///
/// One whose template's name contains "Boat" disappears while it passes under another way.
class Vehicle : public Component {
public:
    static bool DirectionsAreOpposite(Direction a, Direction b);
    static Direction GetOppositeDirection(Direction direction);
    static GridPoint GetNewLocation(float speed, float deltaTime, GridPoint currentLocation,
                                    Direction currentDirection);

    void OnCreate() override;
    void OnFrame() override;

    /// Joins the grid and draws a speed, for a vehicle whose place is set by other means.
    void Spawn(int onRoadType);
    /// The same, and sets off from the middle of that cell.
    virtual void SpawnAt(GridIndex index, int onRoadType);

    virtual void UpdatePosition(float dt);
    /// Chooses the next cell; false when no way is open.
    virtual bool FindDirection(bool dontTurnBack);
    /// Even with `dontTurnBack` it turns back at a dead end.
    virtual std::vector<Direction> FindPossibleDirections(bool dontTurnBack);
    /// Turns, and shows the picture for that heading.
    virtual void SetDirection(Direction heading);
    virtual void UpdateTransform();

    /// A `Road::RoadType`; -1 until it is spawned.
    int RoadType() const { return roadType; }
    GridPoint CurrentLocation() const { return location; }
    /// The cell it is in.
    GridIndex CurrentLocationIndex() const;
    Direction CurrentDirection() const { return direction; }
    bool IsStuck() const { return Stuck; }
    float Speed() const { return speed; }
    void SetSpeed(float value) { speed = value; }

    /// In cells per second.
    float minSpeed = 0.5f;
    float maxSpeed = 0.5f;

    // By `Direction`.

    /// For a missing one, the picture of the heading's mirror image is flipped. Unused beside a `VehicleAnimator`.
    std::array<Sprite, 4> sprites;
    /// The lane, in cells.
    std::array<Vector2, 4> offsets;
    /// A boat's bow and stern, in world units from its position.
    std::array<Vector2, 4> frontPosition;
    std::array<Vector2, 4> backPosition;

    /// It also drives over crossings.
    bool canMoveOnBriges = false;

protected:
    Ref<IsometricGrid> grid;
    int roadType = -1;
    Vector2 originalScale{1, 1};
    float speed = 0;
    GridPoint location{-1, -1};
    GridPoint targetLocation{-1, -1};
    Direction direction = Direction::North;
    bool Stuck = false;
    Ref<SpriteRenderer> cachedRenderer;
    std::string cachedName;

private:
    struct KnownRoad {
        GridIndex cell = GridIndex::invalid;
        const Road* road = nullptr;
        /// The road's type and whether it has a bridge, which never change: kept here too, since reading the road
        /// itself in every frame is what made the lookup slow.
        int type = 0;
        bool hasBridge = false;
    };

    /// What it knows of the road that `Road::GetRoadOfTypeAt` would give, or null. The roads of the few cells it looks
    /// at in each frame are kept until it looks elsewhere or any tile of the grid changes.
    const KnownRoad* RoadOfTypeAt(GridIndex cell, int type, bool includeBridges);
    /// False when it found no way on.
    bool Drive(float dt);
    void ShowSprite();
    void HideUnderBridges();
    void ClimbBridge(Vector3& position);

    Ref<VehicleAnimator> animator;
    bool isBoat = false;
    /// Its cell, the one behind it on a bridge's steps, and a boat's bow and stern.
    std::array<KnownRoad, 4> knownRoads;
    std::size_t nextKnownRoad = 0;
    std::uint64_t knownTileChanges = 0;
};

} // namespace KestrelEngine
