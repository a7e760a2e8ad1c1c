/*
 * Keeps the process's list of active roots, draws them in the screen pass and converts between
 * units and pixels. Activation puts a root in the list and deactivation takes it out. `DrawAll`
 * goes through the list in order, and `Draw` flattens each tree and paints what is neither
 * transparent nor clipped away.
 */
#include "engine/widgets/WidgetRoot.h"

#include "engine/base/Process.h"
#include "engine/render/Camera.h"
#include "engine/render/Rendering.h"
#include "engine/render/Screen.h"
#include "engine/widgets/Painter.h"
#include "engine/widgets/PointerRouter.h"
#include "engine/widgets/WidgetTree.h"

namespace Vantor {
namespace {

/// The camera's zoom changes smoothly, so text in the world is rendered at a few fixed scales.
float TextScaleOf(const WidgetRoot& root) {
    if (root.space == WidgetRoot::Space::Screen)
        return root.PixelsPerUnit();
    // Rounds up to the next half power of two: 3 pixels per unit gives 4, and 2.5 gives about
    // 2.83.
    return std::exp2(std::ceil(std::log2(root.PixelsPerUnit()) * 2) / 2);
}

void Draw(const WidgetRoot& root, DrawList& list, std::vector<PlacedWidget>& widgets) {
    const float textScale = TextScaleOf(root);
    list.SetView(root.ToScreen());
    WidgetTree::Flatten(root, widgets);
    for (const PlacedWidget& placed : widgets) {
        Widget& widget = *placed.widget;
        const Color tint = placed.tint * widget.color;
        if (tint.a <= 0 || (placed.clip && !placed.VisibleRect()))
            continue;
        // Set for each widget, since neighbours in the sorted list can have different clips.
        if (placed.clip)
            list.PushClip(*placed.clip);
        widget.Paint({list, placed.look * widget.Object().ToWorld(), tint, placed.greyscale,
                      textScale * placed.look.xAxis.x, placed.spriteSuffix});
        if (placed.clip)
            list.PopClip();
    }
}

struct ActiveRoots : Trackable {
    ActiveRoots() {
        Rendering::Current().ScreenPass.Add(this, &ActiveRoots::DrawAll);
        PointerRouter::Current();
    }

    void DrawAll(DrawList& list) {
        // Each `Draw` sets its own view, so the caller's is put back at the end.
        const Affine view = list.View();
        for (const WidgetRoot* root : roots)
            Draw(*root, list, widgets);
        list.SetView(view);
    }

    std::vector<WidgetRoot*> roots; // each leaves when it is deactivated
    /// Kept between frames.
    std::vector<PlacedWidget> widgets;
};

} // namespace

void WidgetRoot::OnActivate() {
    auto& roots = Process::State<ActiveRoots>().roots;
    // World roots go in at the front of the list, so they stay behind screen roots; the newest
    // screen root is drawn last, on top.
    roots.insert(space == Space::World ? roots.begin() : roots.end(), this);
}

void WidgetRoot::OnDeactivate() {
    std::erase(Process::State<ActiveRoots>().roots, this);
}

std::vector<WidgetRoot*> WidgetRoot::All() {
    return Process::State<ActiveRoots>().roots;
}

Vector2 WidgetRoot::Size() const {
    return Screen::Size() / PixelsPerUnit();
}

float WidgetRoot::PixelsPerUnit() const {
    return ToScreen().yAxis.y;
}

Affine WidgetRoot::ToScreen() const {
    if (const Camera* camera = space == Space::World ? Camera::Main() : nullptr)
        return camera->WorldToScreen();
    const Vector2 screen = Screen::Size();
    // With the default sizes, a 1920 by 1080 window gives min(1.41, 1.875), so 768 units high and
    // about 1365 wide; 600 by 800 gives min(1.04, 0.586), so 1024 wide and about 1365 high.
    const float scale = std::min(screen.y / virtualHeight, screen.x / minimumWidth);
    return {{scale, 0}, {0, scale}, screen / 2};
}

Vector2 WidgetRoot::FromScreen(Vector2 pixel) const {
    return ToScreen().InversePoint(pixel).XY();
}

} // namespace Vantor
