#pragma once

#include "engine/scene/SceneObject.h"

namespace Vantor {

/// Puts its object's active children into equal cells, in hierarchy order, with the first cell on its own position.
/// It does so at its first frame and when asked.
class GridLayout : public Component {
public:
    enum class Direction { Across, Down };

    explicit GridLayout(Vector2 cellSize = {}, Direction direction = Direction::Across, int maxPerLine = 0)
        : cellSize(cellSize), direction(direction), maxPerLine(maxPerLine) {}

    void OnFirstFrame() override { Reposition(); }
    void Reposition();

    Vector2 cellSize;
    Direction direction;
    /// 0: one line.
    int maxPerLine;
    /// Centres the whole block of cells on the position instead.
    bool centered = false;
};

} // namespace Vantor
