/*
 * Ages the puffs, emits at most one new puff a frame, then draws each from its age alone. Ageing
 * comes first, so a new puff is first shown at age 0.
 */
#include "life/trains/TrainSmoke.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace MTR {
namespace {

constexpr float FreshOpacity = 0.85f;

} // namespace

void TrainSmoke::OnFrame() {
    for (Puff& puff : puffs)
        puff.age += Time::Delta();

    untilNextPuff -= Time::Delta();
    if (emitting && untilNextPuff <= 0) {
        untilNextPuff = secondsBetweenPuffs;
        Emit();
    }

    for (const Puff& puff : puffs)
        Show(puff);
}

void TrainSmoke::Emit() {
    // Reusing spent puffs keeps the pool to about as many as are in the air at once.
    auto puff = std::ranges::find_if(puffs, [this](const Puff& used) { return used.age >= lifetime; });
    if (puff == puffs.end()) {
        puff = puffs.emplace(puffs.end());
        puff->picture = Object().CreateChild("Puff").AddComponent<SpriteRenderer>(puffSprite);
    }
    puff->origin = Object().Position();
    puff->age = 0;
}

void TrainSmoke::Show(const Puff& puff) const {
    // Halfway through its life a puff has lost a quarter of its opacity, as the progress is
    // squared, but has done half its growth.
    const float progress = puff.age / lifetime;
    puff.picture->SetEnabled(progress < 1);
    puff.picture->color.a = Lerp(FreshOpacity, 0, progress * progress);

    const float scale = Lerp(startWidth, endWidth, progress) / puffSprite.Size().x;
    SceneObject& object = puff.picture->Object();
    object.SetLocalScale({scale, scale});
    object.SetPosition(puff.origin + drift * puff.age);
}

} // namespace MTR
