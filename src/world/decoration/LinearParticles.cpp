/*
 * Keeps a list of child objects, moves each by its velocity every frame and passes those that no
 * longer overlap the box to OnLeft. With Reuse they enter again at the upstream edge; with Delayed
 * they are destroyed, and a timer brings in new ones. Steps are taken in local space, while the
 * overlap is tested in world space.
 */
#include "world/decoration/LinearParticles.h"

#include "engine/base/Math.h"
#include "engine/base/Random.h"
#include "engine/scene/Time.h"
#include "world/grid/IsometricIsland.h"

#include <utility>

namespace KestrelEngine {
namespace {

// Enough to cross any box and then to narrow down to a pixel; it ends the search when there is no edge to find.
constexpr int MostSearchSteps = 32;

Rect BoxOf(const LinearParticles::Particle& particle) {
    // Without a renderer the particle counts as a point, a box of no size.
    if (particle.spriteRenderer)
        return particle.spriteRenderer->bounds().Area();
    const Vector3 position = particle.sceneObject->Position();
    return {position.x, position.y, 0, 0};
}

void Move(const LinearParticles::Particle& particle, Vector2 step) {
    particle.sceneObject->SetLocalPosition(particle.sceneObject->LocalPosition() + step);
}

Vector2 Rotated(Vector2 vector, float degrees) {
    const float sine = std::sin(degrees * Math::DegreesToRadians), cosine = std::cos(degrees * Math::DegreesToRadians);
    return {vector.x * cosine - vector.y * sine, vector.x * sine + vector.y * cosine};
}

} // namespace

void LinearParticles::SetNextSpawnTime() {
    // Counts from now, so spawns missed during a long frame are not made up.
    nextSpawnTime = Time::Now() + Random::Range(minDelay, maxDelay);
}

void LinearParticles::OnFirstFrame() {
    // These stay where Randomize puts them, so the box is already filled at the start.
    for (int i = 0; i < initialParticleCount; ++i)
        Spawn();
    SetNextSpawnTime();
}

void LinearParticles::OnFrame() {
    if (spawnMethod == SpawnMethod::Delayed && Time::Now() >= nextSpawnTime) {
        // A later particle enters from the edge instead of appearing in the middle. Without
        // templates there is none, and just the timer restarts.
        if (const Particle* particle = Spawn())
            MoveToStart(*particle);
        SetNextSpawnTime();
    }

    const Rect box = WorldBox();
    for (Particle& particle : particles) {
        if (!particle.sceneObject)
            continue;
        Move(particle, particle.velocity * Time::Delta());
        if (!BoxOf(particle).Overlaps(box))
            OnLeft(particle);
    }
    // Done after the loop, because erasing within it would upset the iteration. OnLeft marks a
    // particle for this by emptying it.
    std::erase_if(particles, [](const Particle& particle) { return !particle.sceneObject; });
}

// The pointer leads into the vector and holds only until particles are next added or erased.
LinearParticles::Particle* LinearParticles::Spawn() {
    const Template chosen = NextTemplate();
    if (!chosen)
        return nullptr;
    SceneObject& object = chosen.Instantiate(&Object());
    particles.push_back({&object, object.GetComponent<SpriteRenderer>(), {}});
    Randomize(particles.back());
    return &particles.back();
}

Template LinearParticles::NextTemplate() {
    if (templates.empty())
        return nullptr;
    if (templateChoice == TemplateChoice::Random)
        return templates[Random::Range(0, int(templates.size()))];
    // The remainder is taken when reading, so the index stays valid even if the list has become
    // shorter.
    const std::size_t index = nextTemplateIndex % templates.size();
    nextTemplateIndex = index + 1;
    return templates[index];
}

void LinearParticles::Randomize(Particle& particle) const {
    const float x = Random::Value() - 0.5f, y = Random::Value() - 0.5f, z = Random::Value() - 0.5f;
    particle.sceneObject->SetLocalPosition(bounds.center +
                                           Vector3(x * bounds.size.x, y * bounds.size.y, z * bounds.size.z));
    const float scale = Random::Range(minScale, maxScale);
    particle.sceneObject->SetLocalScale({scale, scale});
    particle.velocity = direction.Normalized() * Random::Range(minSpeed, maxSpeed);
    // A variation of 30 turns the course by up to 15 degrees either way.
    if (angleVariation != 0)
        particle.velocity = Rotated(particle.velocity, angleVariation * (Random::Value() - 0.5f));
}

// Looks for the longest way back against the velocity at which the particle still touches the box.
// The distance doubles until it no longer touches, then the gap between `inside` and `outside` is
// halved down to a pixel. In a box of 10 by 6 the first try is 4, then 8, then 16.
void LinearParticles::MoveToStart(const Particle& particle) const {
    const Rect box = WorldBox(), own = BoxOf(particle);
    const Vector2 back = -particle.velocity.Normalized();
    const auto touchesAt = [&](float distance) {
        return box.Overlaps({own.x + back.x * distance, own.y + back.y * distance, own.width, own.height});
    };
    // A particle that stands still has no upstream edge, and one already outside gives the search
    // no touching point to start from.
    if (back == Vector2{} || !touchesAt(0))
        return;

    const IsometricIsland* island = IsometricIsland::Current(*this);
    // The precision of the search, one pixel in world units, or 1 without an island.
    const float pixel = island ? 1 / island->pixelsPerUnit : 1;
    float inside = 0, outside = std::max((box.width + box.height) / 4, pixel);
    for (int step = 0; step < MostSearchSteps && touchesAt(outside); ++step)
        inside = std::exchange(outside, outside * 2);
    for (int step = 0; step < MostSearchSteps && outside - inside > pixel; ++step) {
        const float middle = (outside + inside) / 2;
        (touchesAt(middle) ? inside : outside) = middle;
    }
    // `inside` is the last distance found to touch; `outside` would leave the box, and OnFrame
    // would take the particle for one that has left.
    Move(particle, back * inside);
}

void LinearParticles::OnLeft(Particle& particle) const {
    if (spawnMethod == SpawnMethod::Reuse) {
        // Must come first: MoveToStart works from the new position, size and velocity.
        Randomize(particle);
        MoveToStart(particle);
    } else if (spawnMethod == SpawnMethod::Delayed) {
        particle.sceneObject->Destroy();
        particle = {};
    } else {
        throw std::logic_error("Invalid spawn method");
    }
}

// Worked out afresh at each call, so the box follows its object.
Rect LinearParticles::WorldBox() const {
    return Object().ToWorld().Box(bounds.Area());
}

} // namespace KestrelEngine
