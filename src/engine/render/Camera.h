#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Component.h"

namespace Vantor {

/// An orthographic view of the world that fills the screen, centred on its object's position. It sees every depth.
class Camera : public Component {
public:
    /// The active camera that was activated last; null when there is none.
    static Camera* Main();

    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    /// Screen points are pixels from the bottom left.
    Vector2 ScreenToWorldPoint(Vector2 screenPoint) const;
    Vector2 WorldToScreenPoint(Vector2 worldPoint) const;
    Affine WorldToScreen() const;
    Rect VisibleArea() const;

    void OnActivate() override;
    void OnDeactivate() override;

    /// Half the visible height, in world units.
    float orthographicSize = 384;
    Color backgroundColor{0, 0, 0, 1};
};

} // namespace Vantor
