/*
 * Checks a tiler's set-up and makes its clones. The checks belong before the first Clone, which
 * uses the sprite renderer without testing for it.
 */
#include "world/decoration/Tiler.h"

#include "engine/base/Format.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"

namespace KestrelEngine {

void Tiler::RequireTiles(int count, const char* field) {
    if (count < 1)
        throw std::invalid_argument(Format("Number of tiles must be at least 1 ({0})", field));
}

Sprite Tiler::RequireSprite() const {
    const auto* renderer = Object().GetComponent<SpriteRenderer>();
    if (!renderer)
        throw std::logic_error(Object().name + " cannot be tiled because it has no sprite renderer.");
    // A renderer without a sprite has no size to step by and nothing to show in a clone.
    if (!renderer->GetSprite())
        throw std::logic_error(Object().name + " cannot be tiled because its sprite renderer has no sprite.");
    return renderer->GetSprite();
}

Vector2 Tiler::Directed(Vector2 step) const {
    return {reverseX ? -step.x : step.x, reverseY ? -step.y : step.y};
}

void Tiler::Clone(Vector2 offset, const std::string& place) {
    SceneObject& clone = Object().CreateChild(Format("{0} ({1})", Object().name, place));
    clone.SetPosition(Object().Position() + offset);

    // The look is carried over one setting at a time, so a setting added to the renderer must be
    // added here too, or clones will differ from the original.
    const SpriteRenderer& original = *Object().GetComponent<SpriteRenderer>();
    auto& renderer = clone.AddComponent<SpriteRenderer>(original.GetSprite());
    renderer.color = original.color;
    renderer.SetFlip(original.FlipX(), original.FlipY());
    renderer.greyscale = original.greyscale;
    renderer.blend = original.blend;

    // Calling an empty function would throw, so the flag alone is not enough.
    if (!doNotCopyScripts && addScripts)
        addScripts(clone);
}

} // namespace KestrelEngine
