#pragma once

#include "core/Namespaces.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Template.h"

namespace KestrelEngine {

/// Lets sprites drift in straight lines through a box: clouds, gulls, passing boats.
class LinearParticles : public Component {
public:
    enum class TemplateChoice { Random, Cycle };
    /// New particles over time, or the same ones entering again when they have left.
    enum class SpawnMethod { Delayed, Reuse };

    struct Particle {
        Ref<SceneObject> sceneObject;
        Ref<SpriteRenderer> spriteRenderer;
        /// In local units a second.
        Vector2 velocity;
    };

    const std::vector<Particle>& Particles() const { return particles; }
    void SetNextSpawnTime();

    void OnFirstFrame() override;
    void OnFrame() override;

    int initialParticleCount = 0;
    std::vector<Template> templates;
    TemplateChoice templateChoice = TemplateChoice::Random;
    SpawnMethod spawnMethod = SpawnMethod::Delayed;
    /// Seconds between two new particles; never more than one is made in a frame.
    float minDelay = 1;
    float maxDelay = 1;
    /// In local space.
    Bounds bounds;
    float minScale = 1;
    float maxScale = 1;
    Vector2 direction{1, 0};
    /// The whole spread, in degrees.
    float angleVariation = 0;
    float minSpeed = 1;
    float maxSpeed = 1;

private:
    /// Somewhere inside the box; null without a template.
    Particle* Spawn();
    Template NextTemplate();
    void Randomize(Particle& particle) const;
    /// To the upstream edge of the box, still touching it.
    void MoveToStart(const Particle& particle) const;
    void OnLeft(Particle& particle) const;
    Rect WorldBox() const;

    std::vector<Particle> particles;
    std::size_t nextTemplateIndex = 0;
    double nextSpawnTime = 0;
};

} // namespace KestrelEngine
