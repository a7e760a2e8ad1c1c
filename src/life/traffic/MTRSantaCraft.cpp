/*
 * Flies a sleigh diagonally down across the island, again and again, and hands out a gift for a
 * tap. Spawn starts a routine that looks at fixed intervals whether the last flight is over and,
 * if so, calls RepositionRandomly; OnFrame then moves the craft and ends the flight once
 * IsOverIsland fails. The flag _isAlive links the two, and while it is false OnFrame touches
 * neither island nor camera.
 */
#include "life/traffic/MTRSantaCraft.h"

#include "engine/base/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "life/achievements/MTRAchievementManager.h"
#include "life/plings/IconManager.h"
#include "world/grid/IsometricIsland.h"
#include "world/input/Clickable.h"

namespace MTR {
namespace {

/// The stretch above the view where a flight starts, in widths of the view from its left edge.
constexpr float StartFromLeft = -0.8f, StartFromRight = 0.5f, StartSpread = 1.3f;
constexpr float StartAboveView = 150;
/// How far past the island's side and bottom a flight ends.
constexpr Vector2 Overshoot{450, 300};
constexpr float Descent = 0.5f;

} // namespace

void MTRSantaCraft::OnCreate() {
    _spriteRenderer = Object().GetComponent<SpriteRenderer>();
    // Hidden until the first flight has given it a place.
    _spriteRenderer->SetEnabled(false);
    if (Clickable* clickable = Clickable::InstanceIfAvailable(*this))
        clickable->OnClickEvent.Add(this, &MTRSantaCraft::ClickHandler);
}

void MTRSantaCraft::Spawn(IsometricIsland& island) {
    _island = island;
    _camera = island.islandCamera;
    _isAlive = false;
    Object().SetParent(&island.Object());
    StartRoutine(SpawnRoutine());
}

Routine MTRSantaCraft::SpawnRoutine() {
    for (;;) {
        if (!_isAlive)
            RepositionRandomly();
        // A flight that ends between two looks waits for the next one: with an interval of 35, one
        // that ends after 50 seconds is followed by another at about 70.
        co_yield WaitForSeconds(santaCraftAppearanceInterval);
    }
}

void MTRSantaCraft::RepositionRandomly() {
    _isGiftCollected = false;
    _spriteRenderer->SetEnabled(true);
    _isAlive = true;
    _isMirrored = Random::Value() > 0.5f;

    const Rect view = _camera->VisibleArea();
    // For random values from 0 to 1, a craft flying right starts between -0.8 and 0.5 view widths
    // from the left edge, and one flying left between 0.5 and 1.8, so both head towards the view.
    const float across = Random::Value() * StartSpread + (_isMirrored ? StartFromLeft : StartFromRight);
    Object().SetPosition({view.x + across * view.width, view.Max().y + StartAboveView, Object().Position().z});
    Object().SetLocalScale({_isMirrored ? -1.f : 1.f, 1});
}

void MTRSantaCraft::OnFrame() {
    if (!_isAlive)
        return;
    const Vector2 heading{_isMirrored ? 1.f : -1.f, -Descent};
    Object().SetPosition(Object().Position() + heading * (Time::Delta() * float(Speed)));
    _isAlive = IsOverIsland();
}

bool MTRSantaCraft::IsOverIsland() const {
    const Bounds bounds = _island->islandWorldBounds();
    const Vector3 position = Object().Position();
    if (position.y <= bounds.Min().y - Overshoot.y)
        return false;
    // Only the side it is flying towards ends the flight, since it may well start beyond the other
    // one.
    return _isMirrored ? position.x < bounds.Max().x + Overshoot.x : position.x > bounds.Min().x - Overshoot.x;
}

void MTRSantaCraft::ClickHandler(SceneObject&) {
    AchievementDefinition& gifts = _ChristmasAchievement();
    if (_isGiftCollected || !gifts.IsActive() || gifts.Completed())
        return;
    IconManager::Instance()->Show(PlingType::Gift, "1", Object().Position());
    gifts.Add(1);
    // Holds until RepositionRandomly clears it for the next flight.
    _isGiftCollected = true;
}

AchievementDefinition& MTRSantaCraft::_ChristmasAchievement() {
    if (!_christmasAchievement)
        _christmasAchievement = _island->Object().GetComponent<MTRAchievementManager>()->ChristmasGifts();
    return *_christmasAchievement;
}

} // namespace MTR
