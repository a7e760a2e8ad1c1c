/*
 * Counts time and shows the picture of the current heading's loop that is due, both in each frame
 * and at once on a turn.
 */
#include "world/vehicles/VehicleAnimator.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace KestrelEngine {

void VehicleAnimator::OnCreate() {
    renderer = Object().GetComponent<SpriteRenderer>();
}

void VehicleAnimator::OnFrame() {
    time += Time::Delta();
    Show();
}

void VehicleAnimator::SetDirection(Direction heading) {
    direction = heading;
    Show();
}

void VehicleAnimator::Show() const {
    const std::vector<Sprite>& loop = frames[int(direction)];
    // At 5 pictures per second, 1.3 seconds give 6, which in a loop of 4 is picture 2. An empty
    // loop leaves the last picture.
    if (renderer && !loop.empty())
        renderer->SetSprite(loop[std::size_t(time * framesPerSecond) % loop.size()]);
}

} // namespace KestrelEngine
