/*
 * Draws a local position and then a scale between the minimum and maximum of each enabled axis;
 * disabled axes keep their values. The order of the draws decides which random number an axis
 * gets, so reordering them changes the outcome of a given random sequence.
 */
#include "core/util/Randomizer.h"

#include "engine/base/Random.h"
#include "engine/scene/SceneObject.h"

#include <optional>

namespace KestrelEngine {
namespace {

float Draw(float min, float max) {
    return Lerp(min, max, Random::Value());
}

} // namespace

void Randomizer::Randomize() {
    RandomizePosition();
    RandomizeScale();
}

void Randomizer::MinimizeX() {
    Vector3 position = Object().LocalPosition();
    if (randomizeX)
        position.x = minPosition.x;
    Object().SetLocalPosition(position);
}

void Randomizer::RandomizePosition() {
    Vector3 position = Object().LocalPosition();
    if (randomizeX)
        position.x = Draw(minPosition.x, maxPosition.x);
    if (randomizeY)
        position.y = Draw(minPosition.y, maxPosition.y);
    if (randomizeZ)
        position.z = Draw(minPosition.z, maxPosition.z);
    Object().SetLocalPosition(position);
}

void Randomizer::RandomizeScale() {
    std::optional<float> last;
    const auto next = [&](float min, float max) {
        // With `maintainAspect` the first enabled axis draws and the others reuse its value,
        // ignoring their own bounds: if x draws 1.5, y becomes 1.5 even with bounds 3 to 4.
        if (!last || !maintainAspect)
            last = Draw(min, max);
        return *last;
    };
    Vector2 scale = Object().LocalScale();
    if (randomizeScaleX)
        scale.x = next(minScale.x, maxScale.x);
    if (randomizeScaleY)
        scale.y = next(minScale.y, maxScale.y);
    // Objects are flat, so this axis only takes its turn at the random numbers.
    if (randomizeScaleZ)
        next(minScale.z, maxScale.z);
    Object().SetLocalScale(scale);
}

} // namespace KestrelEngine
