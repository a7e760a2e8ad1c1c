#pragma once

#include "engine/base/Decimal.h"
#include "engine/scene/SceneObject.h"
#include "life/plings/PlingType.h"

namespace Vantor {
class SpriteRenderer;
}

namespace KestrelEngine {
class GridTile;
}

namespace MTR {

class SpriteTweenAlpha;

/// The sign on a land block that is for sale. It hides the chest that comes with the block.
class MTRBuySign : public Component {
public:
    Ref<SceneObject> chestGO;
    Ref<SpriteRenderer> sign;
    Ref<SpriteRenderer> chest;
    /// Fades the collected chest.
    Ref<SpriteTweenAlpha> tween;
    Ref<GridTile> tile;

    /// Leaves the chest behind, which pays once: on a tap, at the next step of the clock, or else at the next start.
    void Buy(PlingType type, const std::string& currencyType, Decimal value);
};

} // namespace MTR
