#pragma once

#include "core/Namespaces.h"
#include "engine/scene/SceneObject.h"

namespace MTR {

/// Puts its children into equal cells, line by line, with the grid aligned on its position by a pivot. It is off
/// between layouts.
class UIGridPivot : public Component {
public:
    enum class Pivot {
        TopLeft,
        TopCenter,
        TopRight,
        MiddleLeft,
        MiddleCenter,
        MiddleRight,
        BottomLeft,
        BottomCenter,
        BottomRight
    };
    enum class Arrangement { Horizontal, Vertical };

    void OnFirstFrame() override;
    void OnFrame() override;

    /// At once, if the grid has had its first frame.
    void Reposition();
    void SetRepositionNow(bool now);

    Pivot pivot = Pivot::TopLeft;
    /// Has no effect: a column is a grid with one cell to a line.
    Arrangement arrangement = Arrangement::Horizontal;
    /// 0: one line.
    int maxPerLine = 0;
    float cellWidth = 200;
    float cellHeight = 200;
    bool animateSmoothly = false;
    bool sorted = false;
    bool hideInactive = true;

private:
    void Place(bool smoothly);
    Vector2 CellPosition(int index, int count) const;

    bool mStarted = false;
    bool mReposition = false;
};

} // namespace MTR
