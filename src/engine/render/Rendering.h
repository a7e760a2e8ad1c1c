#pragma once

#include "engine/base/Event.h"
#include "engine/render/DrawList.h"

namespace Vantor {

class Renderer;

/// Turns the scene into a `DrawList`: the world through the main camera, then the screen pass over it.
class Rendering {
public:
    static Rendering& Current();

    /// Culls, sorts and batches. The list stays valid until the next call.
    const DrawList& Compose();

    /// Raised after the world is drawn, with the view set to screen pixels. Not raised in frames that nobody sees.
    Event<DrawList&> ScreenPass;

private:
    friend class Renderer;

    struct Visible {
        std::uint64_t order;
        Renderer* renderer;
    };

    void DrawWorld();

    std::vector<Renderer*> renderers; // each leaves when it is deactivated
    std::uint32_t nextSerial = 0;
    std::vector<Visible> visible;
    DrawList list;
};

} // namespace Vantor
