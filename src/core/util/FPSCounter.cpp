/*
 * Measures the frame rate and draws it as text on a box. Each frame adds its unscaled duration and
 * one to two running sums. A repeating timer divides them into `fps` and clears them, so the
 * figure on screen is an average since the last reading and not a single frame's value.
 */
#include "core/util/FPSCounter.h"

#include "engine/base/Format.h"
#include "engine/render/Rendering.h"
#include "engine/render/Texture.h"
#include "engine/scene/Time.h"
#include "engine/text/TextCache.h"

namespace Kestrel::Core {
namespace {

constexpr double CalculationSeconds = 0.05;

// In screen pixels.
constexpr float Margin = 10;
constexpr Vector2 BoxSize{90, 30};
constexpr Color BoxColor{0, 0, 1, 1};
constexpr TextStyle LabelStyle{.size = 20, .align = TextAlign::Left};

} // namespace

void FPSCounter::OnFirstFrame() {
    InvokeRepeating({this, &FPSCounter::CalculateFramerate}, 0, CalculationSeconds);
    Rendering::Current().ScreenPass.Add(this, &FPSCounter::Draw);
}

void FPSCounter::OnFrame() {
    deltaTime += Time::UnscaledDelta();
    ++frameCount;
}

void FPSCounter::CalculateFramerate() {
    // Without frames or elapsed time the last rate stays, which also avoids dividing by zero.
    if (frameCount == 0 || deltaTime == 0)
        return;
    fps = float(frameCount) / deltaTime;
    frameCount = 0;
    deltaTime = 0;
}

std::string FPSCounter::Text() const {
    return Format("{0:0.000}", fps);
}

void FPSCounter::Draw(DrawList& screen) {
    if (!IsActiveAndEnabled())
        return;
    // The y axis points up: on a screen 600 high the box spans 560 to 590.
    const Rect box{Margin, float(screen.Height()) - Margin - BoxSize.y, BoxSize.x, BoxSize.y};
    screen.Fill(box, BoxColor);

    const TextBlock block{.text = Text(), .style = LabelStyle, .box = BoxSize, .wraps = false, .shrinks = false};
    const auto label = TextCache::Current().Get(block, 1);
    // A label without a texture leaves the bare box.
    if (!label->texture)
        return;
    const Rect source{0, 0, float(label->texture->Width()), float(label->texture->Height())};
    const float top = box.Max().y + label->corner.y;
    screen.Add(label->texture, source,
               {box.x + Margin - label->corner.x, top - source.height, source.width, source.height});
}

} // namespace Kestrel::Core
