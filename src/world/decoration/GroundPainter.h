#pragma once

#include "world/decoration/GroundField.h"
#include "world/decoration/GroundPlants.h"

namespace KestrelEngine {

/// Paints any patch of the island: sea, foam, sand, river banks, lawn on bought land and wilderness on the rest.
/// A pixel's colour does not depend on the patch it is painted in, so patches join without seams.
class GroundPainter {
public:
    GroundPainter();

    Image Paint(const GroundPatch& patch, const BoughtLand& bought) const;

private:
    GroundField field;
    GroundPlants plants;
    /// Fine detail that tiles the picture, by level. Its sides are powers of two.
    std::vector<Image> grain;
};

} // namespace KestrelEngine
