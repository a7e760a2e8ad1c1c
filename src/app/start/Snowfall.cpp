/*
 * Paints falling snow by working out each flake's place afresh from its index and the current
 * time. Scatter gives a flake the same traits in each frame, so no positions are stored between
 * paints.
 */
#include "app/start/Snowfall.h"

#include "engine/base/Math.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Painter.h"

namespace MTR {
namespace {

constexpr float AreaPerFlake = 5200;
constexpr float Sway = 14;
/// Flakes come and go this far outside the widget.
constexpr float Margin = 10;

/// From 0 to 1, with no pattern that the eye would find.
float Scatter(int flake, int trait) {
    return Math::Repeat(std::sin(float(flake) * 12.9898f + float(trait) * 78.233f) * 4375.85f, 1);
}

} // namespace

void Snowfall::Paint(const Painter& painter) {
    const Rect area = LocalRect();
    const auto time = float(Time::Unscaled());
    // An area of 960x640 gets 614400 / 5200, or 118 flakes.
    const int count = Math::ToInt(area.width * area.height / AreaPerFlake);

    for (int index = 0; index < count; ++index) {
        // Multiplying two values between 0 and 1 favours small results, so far flakes outnumber
        // near ones. A nearness of 0.25 gives a radius of 3, a speed of 45 and an alpha of 0.775.
        const float nearness = Scatter(index, 0) * Scatter(index, 1);
        const float radius = Lerp(2.f, 6.f, nearness);
        // The margin of 10 exceeds the largest radius of 6, so a flake is wholly outside the
        // widget when it jumps from the bottom back to the top.
        const float drop = area.height + 2 * Margin;
        const float fallen = Math::Repeat(Scatter(index, 2) * drop + time * Lerp(30.f, 90.f, nearness), drop);
        const Vector2 centre{area.x + Scatter(index, 3) * area.width + Sway * std::sin(time + float(index)),
                             area.Max().y + Margin - fallen};
        const Vector2 extent{radius, radius};
        painter.list.AddSliced(flake, Rect::Between(centre - extent, centre + extent), painter.transform,
                               painter.tint.WithAlpha(Lerp(0.7f, 1.f, nearness)));
    }
}

} // namespace MTR
