#include "engine/render/Rendering.h"

#include "engine/base/Process.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"

#include <bit>

namespace Vantor {
namespace {

/// An integer that falls as the depth rises.
std::uint64_t FarthestFirst(float z) {
    constexpr std::uint32_t Sign = 1u << 31;
    const auto bits = std::bit_cast<std::uint32_t>(z == 0 ? 0.f : z);
    return bits & Sign ? bits : ~bits & ~Sign;
}

} // namespace

Rendering& Rendering::Current() {
    return Process::State<Rendering>();
}

const DrawList& Rendering::Compose() {
    list.Reset(Screen::Width(), Screen::Height());
    DrawWorld();
    list.SetView({});
    Log::Guarded([this] { ScreenPass(list); });
    return list;
}

void Rendering::DrawWorld() {
    const Camera* camera = Camera::Main();
    list.background = camera ? camera->backgroundColor : Color::Hex(0x000000);
    if (!camera)
        return;

    const Rect area = camera->VisibleArea();
    visible.clear();
    for (Renderer* renderer : renderers) {
        const Affine& toWorld = renderer->Object().ToWorld();
        if (toWorld.Box(renderer->LocalBounds()).Overlaps(area))
            visible.push_back({FarthestFirst(toWorld.origin.z) << 32 | renderer->serial, renderer});
    }
    std::sort(visible.begin(), visible.end(), [](const Visible& a, const Visible& b) { return a.order < b.order; });

    list.SetView(camera->WorldToScreen());
    for (const Visible& entry : visible)
        Log::Guarded([&] { entry.renderer->Draw(list); });
}

} // namespace Vantor
