#pragma once

#include "world/decoration/BoughtLand.h"
#include "world/decoration/GroundPatch.h"

namespace KestrelEngine {

/// The woods, shrubs and flowers of assets/island/plants.txt. They are painted into the ground, so they cost nothing
/// to draw. Buying land clears all but the smallest from it.
class GroundPlants {
public:
    /// No plant or its shadow reaches further from its foot, in the grid's units.
    static constexpr float Reach = 100;

    GroundPlants();

    void Paint(Image& image, const GroundPatch& patch, const BoughtLand& bought) const;

private:
    struct Species {
        /// By level.
        std::vector<Image> pictures;
        /// In the pixels of level 0.
        Vector2 pivot;
        bool staysOnBoughtLand;
    };

    struct Plant {
        std::size_t species;
        float u;
        float v;

        Vector2 Position() const { return GroundPatch::PositionOf(u, v); }
    };

    std::vector<Species> species;
    /// From far to near.
    std::vector<Plant> plants;
};

} // namespace KestrelEngine
