#pragma once

#include "engine/scene/SceneObject.h"

namespace Vantor {

/// Keeps the widgets of its object's children side by side, centred on its position, as their widths change. Hidden
/// and empty ones take no room. Each keeps its own height.
class RowLayout : public Component {
public:
    explicit RowLayout(float gap = 0) : gap(gap) {}

    void OnLateFrame() override;

    float gap;
};

} // namespace Vantor
