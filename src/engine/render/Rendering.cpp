/*
 * Turns the active renderers into a draw list. Compose has DrawWorld cull against the camera's
 * area and draw what is left, then raises the screen pass with the view reset. Cull tests the
 * loose renderers one by one and moves still ones into a grid of cells through Settle; CullSettled
 * searches that grid, and its result is reused until the area or the settlings count changes. List
 * and grid hold plain pointers, so a renderer must leave them on deactivation.
 */
#include "engine/render/Rendering.h"

#include "engine/base/Process.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace Vantor {
namespace {

/// An integer that falls as the depth rises.
std::uint64_t FarthestFirst(float z) {
    constexpr std::uint32_t Sign = 1u << 31;
    // Minus zero becomes plain zero, or the two would sort apart at the same depth.
    const auto bits = std::bit_cast<std::uint32_t>(z == 0 ? 0.f : z);
    // The bits of a positive float grow with its value, so they are inverted below the sign: z 1
    // gives 0x407FFFFF, z 2 the smaller 0x3FFFFFFF. Those of a negative float grow as it falls,
    // and the kept sign bit puts them above the rest.
    return bits & Sign ? bits : ~bits & ~Sign;
}

/// In world units: about the width of a house.
constexpr float CellSize = 128;
/// A box that spans more cells stays loose.
constexpr float MostCellsAcross = 8;
/// Beyond it, in any direction, the cells are not counted.
constexpr float Reach = 1e7f;

bool WithinReach(const Rect& box) {
    return std::abs(box.x) < Reach && std::abs(box.y) < Reach && box.width < Reach && box.height < Reach;
}

std::uint64_t Key(int x, int y) {
    // Without the inner cast a negative y would extend its sign over the half that holds x.
    return std::uint64_t(std::uint32_t(x)) << 32 | std::uint32_t(y);
}

int CellOf(float coordinate) {
    // Truncating would put -1 and 1 both in cell 0; with floor, -1 falls in cell -1.
    return int(std::floor(coordinate / CellSize));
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

    Cull(camera->VisibleArea());
    list.SetView(camera->WorldToScreen());
    for (const Visible& entry : visible)
        Log::Guarded([&] { entry.renderer->Draw(list); });
}

namespace {

std::uint64_t OrderOf(const Renderer& renderer, std::uint32_t serial) {
    return FarthestFirst(renderer.Object().ToWorld().origin.z) << 32 | serial;
}

constexpr auto Earlier = [](const auto& a, const auto& b) { return a.order < b.order; };

} // namespace

void Rendering::Cull(const Rect& area) {
    looseVisible.clear();
    // Backwards, since those that settle leave the list.
    for (std::size_t i = loose.size(); i-- > 0;) {
        Renderer* renderer = loose[i];
        const Rect box = renderer->Object().ToWorld().Box(renderer->LocalBounds());
        // Clearing the flag keeps a renderer loose for one cull after a change; it may settle at
        // the next if nothing was reported between. One that settles is left to CullSettled, which
        // runs below because Settle raised the count.
        if (renderer->reportsBoundsChanges && !std::exchange(renderer->changed, false) && Settle(*renderer, box))
            continue;
        if (box.Overlaps(area))
            looseVisible.push_back({OrderOf(*renderer, renderer->serial), renderer});
    }
    std::sort(looseVisible.begin(), looseVisible.end(), Earlier);

    if (settlings != settlingsCulled || !(area == settledArea))
        CullSettled(area);

    // Every order is distinct, so merging the two sorted lists gives what sorting them together would.
    visible.resize(looseVisible.size() + settledVisible.size());
    std::merge(looseVisible.begin(), looseVisible.end(), settledVisible.begin(), settledVisible.end(), visible.begin(),
               Earlier);
}

void Rendering::CullSettled(const Rect& area) {
    settledVisible.clear();
    settledArea = area;
    settlingsCulled = settlings;
    // A renderer is listed in every cell its box touches; stamping it with this number lets it in
    // once.
    const std::uint64_t cull = ++culls;
    const auto visit = [&](const std::vector<Renderer*>& cell) {
        for (Renderer* renderer : cell)
            if (std::exchange(renderer->seenInCull, cull) != cull && renderer->box.Overlaps(area))
                settledVisible.push_back({renderer->order, renderer});
    };
    // An area wider than the index is cheaper to cull cell by cell of the index.
    const double across = std::floor(double(area.x + area.width) / CellSize) - std::floor(double(area.x) / CellSize);
    const double up = std::floor(double(area.y + area.height) / CellSize) - std::floor(double(area.y) / CellSize);
    // The reach is tested first, since CellOf must not convert a coordinate too large for an int.
    if (!WithinReach(area) || !((across + 1) * (up + 1) <= double(cells.size()))) {
        for (const auto& [key, cell] : cells)
            visit(cell);
    } else {
        for (int x = CellOf(area.x), right = CellOf(area.x + area.width); x <= right; ++x)
            for (int y = CellOf(area.y), top = CellOf(area.y + area.height); y <= top; ++y)
                if (const auto cell = cells.find(Key(x, y)); cell != cells.end())
                    visit(cell->second);
    }
    std::sort(settledVisible.begin(), settledVisible.end(), Earlier);
}

bool Rendering::Settle(Renderer& renderer, const Rect& box) {
    if (!WithinReach(box) || box.width > CellSize * MostCellsAcross || box.height > CellSize * MostCellsAcross)
        return false;
    RemoveLoose(renderer);
    renderer.settled = true;
    renderer.box = box;
    renderer.order = OrderOf(renderer, renderer.serial);
    ++settlings;
    renderer.cells = {CellOf(box.x), CellOf(box.y), CellOf(box.x + box.width), CellOf(box.y + box.height)};
    for (int x = renderer.cells.left; x <= renderer.cells.right; ++x)
        for (int y = renderer.cells.bottom; y <= renderer.cells.top; ++y)
            cells[Key(x, y)].push_back(&renderer);
    return true;
}

void Rendering::Unsettle(Renderer& renderer) {
    renderer.settled = false;
    // The last settledVisible may still point at this renderer; the new count has it rebuilt
    // before the next use.
    ++settlings;
    // The stored cells are used, as the object may have moved since it settled.
    for (int x = renderer.cells.left; x <= renderer.cells.right; ++x)
        for (int y = renderer.cells.bottom; y <= renderer.cells.top; ++y) {
            const auto cell = cells.find(Key(x, y));
            std::vector<Renderer*>& members = cell->second;
            *std::find(members.begin(), members.end(), &renderer) = members.back();
            members.pop_back();
            if (members.empty())
                cells.erase(cell);
        }
}

void Rendering::AddLoose(Renderer& renderer) {
    renderer.slot = loose.size();
    loose.push_back(&renderer);
}

void Rendering::RemoveLoose(Renderer& renderer) {
    // The last entry fills the gap and takes over the slot; a renderer that is itself last is just
    // popped.
    loose.back()->slot = renderer.slot;
    loose[renderer.slot] = loose.back();
    loose.pop_back();
}

} // namespace Vantor
