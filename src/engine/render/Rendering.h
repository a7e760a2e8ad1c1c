#pragma once

#include "engine/base/Event.h"
#include "engine/render/DrawList.h"

#include <unordered_map>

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
    /// Those whose box overlaps the area, among the loose ones and those in the index, in the order of drawing.
    void Cull(const Rect& area);
    /// The settled ones whose box overlaps the area, sorted.
    void CullSettled(const Rect& area);
    /// False when it must stay loose.
    bool Settle(Renderer& renderer, const Rect& box);

    void AddLoose(Renderer& renderer);
    void RemoveLoose(Renderer& renderer);
    void Unsettle(Renderer& renderer);

    /// Renderers that have not changed since the last cull, by the square cells of the world their box touches, so
    /// that culling costs what is on screen and what moves rather than the whole world.
    std::unordered_map<std::uint64_t, std::vector<Renderer*>> cells;
    /// Those that move, have just changed, or cannot tell: each is tested in every cull.
    std::vector<Renderer*> loose;
    std::uint64_t culls = 0;
    std::uint32_t nextSerial = 0;
    /// Counts the renderers that joined or left the index, which is what `settledVisible` depends on besides the area.
    std::uint64_t settlings = 0;
    std::uint64_t settlingsCulled = ~std::uint64_t{0};
    Rect settledArea;
    /// Kept between frames, since a still city's settled renderers are most of what is drawn.
    std::vector<Visible> settledVisible;
    std::vector<Visible> looseVisible;
    std::vector<Visible> visible;
    DrawList list;
};

} // namespace Vantor
