/*
 * Turns sprites and filled areas into screen quads, grouped into batches that share texture,
 * level, blend and clip. `Reset` must come first, as it sets the screen's clip that the other
 * calls read; `SetView` then affects what is added after it. The adding methods choose a reduced
 * copy of the texture and end in `Append`, which drops what cannot be seen. World and view have y
 * going up, while clips, quads and texture regions have it going down.
 */
#include "engine/render/DrawList.h"

#include "engine/render/Texture.h"

#include <array>

namespace Vantor {
namespace {

// Texels to a pixel beyond which the next smaller copy looks better.
constexpr float ReductionThreshold = 1.7f;
// Pixels to a texel beyond which a stretched piece would visibly fade into its neighbours on the page.
constexpr float BleedThreshold = 1.5f;

// Each level halves the texels to a pixel. At 4 the loop goes to 2 and then 1, which gives level
// 2.
int LevelFor(const Texture* texture, float texelsPerPixel) {
    int level = 0;
    if (texture && texture->hasReducedCopies)
        for (; level + 1 < Texture::MostLevels && texelsPerPixel > ReductionThreshold; texelsPerPixel /= 2)
            ++level;
    return level;
}

float TexelsPerPixel(const Rect& source, const Rect& area, const Affine& toScreen) {
    // The axis with fewer texels to a pixel decides, so a picture squeezed along one axis keeps
    // its detail along the other.
    return std::min(source.width / (std::abs(area.width) * toScreen.xAxis.Length()),
                    source.height / (std::abs(area.height) * toScreen.yAxis.Length()));
}

// Draws the ends of a stretched piece in by half a texel of the chosen level. At level 0, 10
// texels over 20 pixels exceed the limit of 15, so the piece starts 0.5 later and is 9 long. A
// piece shorter than a texel shrinks to its midpoint.
void KeepInside(float& start, float& length, float screenLength, int level) {
    const float texel = float(1 << level);
    if (screenLength * texel <= length * BleedThreshold)
        return;
    const float inset = std::min(texel, length);
    start += inset / 2;
    length -= inset;
}

// Onto a grid of 1/256 pixel, where sums are exact, so that quads which share an edge leave no gap.
float Snap(float value) {
    // Doubles of this size are 1/256 apart, so the addition itself rounds: 0.3 comes back as
    // 77/256. The sum must stay in double precision for this.
    constexpr double Rounder = 0x1.8p44;
    return float(value + Rounder - Rounder);
}

/// The four lines that cut a length into border, middle and border.
std::array<float, 4> Cuts(float start, float length, float first, float last) {
    // Borders that do not fit shrink in proportion. Two of 20 in a length of 30 become 15 each,
    // with nothing left for the middle.
    const float shrink = first + last > length ? length / (first + last) : 1;
    return {start, start + first * shrink, start + length - last * shrink, start + length};
}

} // namespace

void DrawList::Reset(int width, int height) {
    view = {};
    // The bottom clip is the whole screen. `PopClip` never removes it, so `clips.back()` stays
    // valid after a pop too many.
    clips.assign(1, {0, 0, width, height});
    quads.clear();
    batches.clear();
}

void DrawList::SetView(const Affine& toScreen) {
    view = toScreen;
}

Rect DrawList::VisibleArea() const {
    Rect clip = clips.back().ToRect();
    // Flips the clip to y going up: on a screen 600 high, a clip from 100 to 300 comes to start at
    // 300.
    clip.y = float(Height()) - clip.Max().y;
    return Rect::Between(view.InversePoint(clip.Min()).XY(), view.InversePoint(clip.Max()).XY());
}

void DrawList::PushClip(const Rect& area) {
    Rect box = view.Box(area);
    box.y = float(Height()) - box.Max().y;
    // A nested clip can narrow the one around it but never widen it.
    box = clips.back().ToRect().Intersection(box);
    const int left = int(std::lround(box.x)), top = int(std::lround(box.y));
    // Rounds the edges rather than the size, so areas that share an edge meet on the same pixel
    // line. From 0.4 to 10.6 the width is 11, where rounding 10.2 would give 10.
    clips.push_back({left, top, int(std::lround(box.Max().x)) - left, int(std::lround(box.Max().y)) - top});
}

void DrawList::PopClip() {
    if (clips.size() > 1)
        clips.pop_back();
}

void DrawList::Add(const Sprite& sprite, const Affine& transform, Color tint, Blend blend) {
    const Sprite::Definition& definition = sprite.GetDefinition();
    Add(definition.texture, definition.region.ToRect(), sprite.LocalBounds(), transform, tint, blend);
}

void DrawList::Add(const std::shared_ptr<Texture>& texture, const Rect& source, const Rect& area,
                   const Affine& transform, Color tint, Blend blend) {
    if (!texture)
        return;
    const Affine toScreen = view * transform;
    const int level = LevelFor(texture.get(), TexelsPerPixel(source, area, toScreen));
    Append(texture, level, source, area, toScreen, tint, blend);
}

void DrawList::AddStretched(const Sprite& sprite, const Rect& area, const Affine& transform, Color tint) {
    const Sprite::Definition& definition = sprite.GetDefinition();
    const Rect source = definition.region.ToRect();
    const Affine toScreen = view * transform;
    if (sprite)
        AppendStretched(definition.texture, LevelFor(definition.texture.get(), TexelsPerPixel(source, area, toScreen)),
                        source, area, toScreen, tint);
}

void DrawList::AddSliced(const Sprite& sprite, const Rect& area, const Affine& transform, Color tint) {
    if (!sprite)
        return;
    const Sprite::Definition& definition = sprite.GetDefinition();
    const Rect source = definition.region.ToRect();
    const Affine toScreen = view * transform;
    // Measured at the sprite's own size, not that of `area`, because the corners keep their size
    // however far the middle is stretched.
    const int level = LevelFor(definition.texture.get(), TexelsPerPixel(source, sprite.LocalBounds(), toScreen));

    // The same border twice: in texels to cut the picture, in world units to cut the area.
    const SpriteBorder pixels = definition.border, units = sprite.Border();
    const auto sourceX = Cuts(source.x, source.width, pixels.left, pixels.right);
    const auto sourceY = Cuts(source.y, source.height, pixels.top, pixels.bottom);
    const auto x = Cuts(area.x, area.width, units.left, units.right);
    const auto y = Cuts(area.y, area.height, units.bottom, units.top);
    // Rows count down the picture but up the area, so row 0, the top of the picture, goes between
    // `y[2]` and `y[3]`.
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            AppendStretched(definition.texture, level,
                            Rect::Between({sourceX[column], sourceY[row]}, {sourceX[column + 1], sourceY[row + 1]}),
                            Rect::Between({x[column], y[2 - row]}, {x[column + 1], y[3 - row]}), toScreen, tint);
}

void DrawList::Fill(const Rect& area, Color color, const Affine& transform) {
    // A solid colour needs no blending. Fills share a null texture and level 0, so neighbouring
    // ones can join a batch.
    Append(nullptr, 0, {}, area, view * transform, color, color.a < 1 ? Blend::Alpha : Blend::Opaque);
}

void DrawList::AppendStretched(const std::shared_ptr<Texture>& texture, int level, Rect source, const Rect& area,
                               const Affine& toScreen, Color tint) {
    // Each axis is judged alone, since the edge of a sliced sprite may be stretched along just
    // one.
    KeepInside(source.x, source.width, area.width * toScreen.xAxis.Length(), level);
    KeepInside(source.y, source.height, area.height * toScreen.yAxis.Length(), level);
    Append(texture, level, source, area, toScreen, tint, Blend::Alpha);
}

void DrawList::Append(const std::shared_ptr<Texture>& texture, int level, const Rect& source, const Rect& area,
                      const Affine& toScreen, Color tint, Blend blend) {
    const auto place = [&](float x, float y) {
        const Vector3 point = toScreen.Point({x, y});
        return Vector2{Snap(point.x), Snap(float(Height()) - point.y)};
    };
    const Vector2 corner = place(area.x, area.Max().y);
    // The top left corner and the two edges that leave it, to the top right and the bottom left;
    // the fourth corner follows from them.
    const Quad quad{corner, place(area.Max().x, area.Max().y) - corner, place(area.x, area.y) - corner, source,
                    ToPixel(tint)};

    const PixelRect clip = clips.back();
    const Rect box = quad.Box();
    // `isnormal` turns away areas that are zero, infinite or NaN, as from an object scaled to
    // nothing, but lets negative ones through.
    const bool hasPixels = std::isnormal(quad.Area()) && clip.width > 0 && clip.height > 0 &&
                           (!texture || (texture->Width() > 0 && texture->Height() > 0));
    // Returns before a batch is opened, so unseen quads do not split the batches around them.
    if (!hasPixels || quad.tint >> 24 == 0 || !box.Overlaps(clip.ToRect()))
        return;

    // Compares with the last batch alone, because joining an earlier one would change the painting
    // order. Textures A, B, A make three batches.
    const Batch* last = batches.empty() ? nullptr : &batches.back();
    if (!last || last->texture != texture || last->level != level || last->blend != blend || last->clip != clip)
        batches.push_back({texture, level, blend, clip, quads.size(), 0});
    ++batches.back().count;
    quads.push_back(quad);
}

} // namespace Vantor
