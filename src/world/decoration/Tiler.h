#pragma once

#include "core/Namespaces.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

#include <functional>

namespace KestrelEngine {

/// What the three tilers share: at its first frame a tiler surrounds its object with clones, as its children.
class Tiler : public Component {
public:
    int tilesX = 1;
    bool reverseX = false;
    bool reverseY = false;
    /// When set, a clone shows the sprite and does nothing else.
    bool doNotCopyScripts = true;

    /// Adds the object's other scripts to a clone, since components cannot be copied. Clones never tile again.
    std::function<void(SceneObject&)> addScripts;

protected:
    /// The width of the water and beach pictures' pattern.
    static constexpr float PatternStep = 580;

    /// Throws `std::invalid_argument` for fewer than one tile.
    static void RequireTiles(int count, const char* field);
    /// Throws `std::logic_error` when the object shows no sprite.
    Sprite RequireSprite() const;

    /// The step, turned round on each axis that is reversed.
    Vector2 Directed(Vector2 step) const;
    /// `offset` is in the world; `place` goes into the clone's name.
    void Clone(Vector2 offset, const std::string& place);
};

} // namespace KestrelEngine
