#pragma once

#include "core/Namespaces.h"
#include "engine/scene/Component.h"

namespace Vantor {
class DrawList;
}

namespace Kestrel::Core {

/// Shows the frame rate in the top left corner of the screen.
class FPSCounter : public Component {
public:
    /// Does nothing: this edition shows no counter.
    static void Create() {}

    void OnFirstFrame() override;
    void OnFrame() override;

    void CalculateFramerate();
    /// "59.940"
    std::string Text() const;

private:
    void Draw(DrawList& screen);

    float deltaTime = 0;
    int frameCount = 0;
    float fps = 0;
};

} // namespace Kestrel::Core
