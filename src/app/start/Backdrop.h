#pragma once

#include "core/Namespaces.h"
#include "engine/widgets/TextureWidget.h"

namespace MTR {

/// An opaque picture that covers the whole screen in its own proportions, losing what sticks out.
class Backdrop : public TextureWidget {
public:
    /// `picture` is a file below assets/.
    static Backdrop& AddTo(SceneObject& layer, const std::string& picture);

    void Paint(const Painter& painter) override;
};

} // namespace MTR
