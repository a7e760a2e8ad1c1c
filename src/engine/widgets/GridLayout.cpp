/*
 * Places the active children by index in lines of equal cells whenever Reposition is called;
 * children being destroyed take up no cell.
 */
#include "engine/widgets/GridLayout.h"

namespace Vantor {

void GridLayout::Reposition() {
    std::vector<SceneObject*> cells = Object().Children();
    std::erase_if(cells, [](const SceneObject* cell) { return !cell->IsActive() || cell->IsBeingDestroyed(); });
    if (cells.empty())
        return;

    const int count = int(cells.size());
    const int perLine = maxPerLine > 0 ? std::min(maxPerLine, count) : count;
    const auto place = [&](int inLine, int line) {
        const bool across = direction == Direction::Across;
        return Vector2{float(across ? inLine : line) * cellSize.x, -float(across ? line : inLine) * cellSize.y};
    };
    // Half the offset of the block's far corner: five cells, three per line, give place(2, 1) / 2,
    // one cell across and half a cell down.
    const Vector2 middle = centered ? place(perLine - 1, (count - 1) / perLine) / 2 : Vector2{};
    for (int i = 0; i < count; ++i)
        cells[i]->SetLocalPosition(place(i % perLine, i / perLine) - middle);
}

} // namespace Vantor
