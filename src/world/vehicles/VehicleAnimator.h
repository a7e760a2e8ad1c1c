#pragma once

#include "engine/render/SpriteRenderer.h"
#include "world/grid/GridIndex.h"

#include <array>

namespace KestrelEngine {

/// Plays a loop of pictures for the heading of the `Vehicle` on its object: a pedestrian's steps.
class VehicleAnimator : public Component {
public:
    void OnCreate() override;
    void OnFrame() override;

    void SetDirection(Direction heading);

    /// By `Direction`.
    std::array<std::vector<Sprite>, 4> frames;
    float framesPerSecond = 5;

private:
    void Show() const;

    Ref<SpriteRenderer> renderer;
    Direction direction = Direction::North;
    double time = 0;
};

} // namespace KestrelEngine
