#include "engine/render/Renderer.h"

#include "engine/render/Rendering.h"
#include "engine/scene/SceneObject.h"

namespace Vantor {

Renderer::Renderer() : serial(Rendering::Current().nextSerial++) {}

Bounds Renderer::bounds() const {
    return Bounds::Around(Object().ToWorld().Box(LocalBounds()), Object().Position().z);
}

void Renderer::OnActivate() {
    std::vector<Renderer*>& renderers = Rendering::Current().renderers;
    slot = renderers.size();
    renderers.push_back(this);
}

void Renderer::OnDeactivate() {
    std::vector<Renderer*>& renderers = Rendering::Current().renderers;
    renderers.back()->slot = slot;
    renderers[slot] = renderers.back();
    renderers.pop_back();
}

} // namespace Vantor
