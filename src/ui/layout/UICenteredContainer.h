#pragma once

#include "core/Namespaces.h"
#include "engine/scene/SceneObject.h"

namespace MTR {

/// Puts its children in a row, centred on its position. It works a frame after it is asked, and is off otherwise.
class UICenteredContainer : public Component {
public:
    void Init() { mInitDone = true; }
    void OnFirstFrame() override;
    void OnLateFrame() override;

    void Reposition();
    void SetRepositionNow(bool now);

    /// The row's size, around the container's world position.
    Bounds TotalBounds() const;
    std::vector<SceneObject*> children() const;

    bool sorted = false;
    bool hideInactive = true;
    /// x is the gap between children.
    Vector2 padding;
    Action<> onReposition;

private:
    Routine RepositionNextFrame();

    bool mInitDone = false;
    bool mReposition = false;
};

} // namespace MTR
