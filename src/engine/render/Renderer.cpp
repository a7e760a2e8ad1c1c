/*
 * Moves a renderer between the loose list and the index of settled ones: activation adds it to the
 * loose list, a bounds change takes it back there, and deactivation removes it from whichever
 * holds it.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Rendering.h"
#include "engine/scene/SceneObject.h"

namespace Vantor {

Renderer::Renderer() : serial(Rendering::Current().nextSerial++) {}

Renderer::Renderer(bool reportsBoundsChanges) : Renderer() {
    this->reportsBoundsChanges = reportsBoundsChanges;
}

Bounds Renderer::bounds() const {
    return Bounds::Around(Object().ToWorld().Box(LocalBounds()), Object().Position().z);
}

void Renderer::OnActivate() {
    Rendering::Current().AddLoose(*this);
    changed = true;
    if (reportsBoundsChanges)
        WatchTransform(true);
}

void Renderer::OnDeactivate() {
    WatchTransform(false);
    Rendering& rendering = Rendering::Current();
    if (settled)
        rendering.Unsettle(*this);
    else
        rendering.RemoveLoose(*this);
}

void Renderer::BoundsChanged() {
    if (!IsActiveAndEnabled())
        return;
    // The next cull clears this without settling the renderer, so one that moves every frame stays
    // loose.
    changed = true;
    if (settled) {
        Rendering& rendering = Rendering::Current();
        rendering.Unsettle(*this);
        rendering.AddLoose(*this);
    }
}

void Renderer::OnTransformChanged() {
    BoundsChanged();
}

} // namespace Vantor
