#pragma once

#include "engine/render/Sprite.h"

#include <vector>

namespace Vantor {

/// `Opaque` ignores alpha, and costs much less on large areas.
enum class Blend { Alpha, Opaque };

/// One frame's picture: textured, tinted quads, back to front, in batches that share a texture and a clip.
///
/// Everything is added in the units of the current view, y up. A `transform` maps a quad's own space to those units
/// (usually an object's `ToWorld()`). Quads that cannot be seen are dropped.
class DrawList {
public:
    /// A parallelogram in screen pixels, from the top left of the screen.
    struct Quad {
        Rect Box() const { return Affine{across, down, corner}.Box({0, 0, 1, 1}); }
        /// Negative when mirrored.
        float Area() const { return across.x * down.y - across.y * down.x; }

        Vector2 corner; // shows the source's top left
        Vector2 across;
        Vector2 down;
        Rect source; // in the texture's full-size pixels
        Pixel tint;
    };

    struct Batch {
        std::shared_ptr<Texture> texture; // null for plain colour
        int level;
        Blend blend;
        PixelRect clip;
        std::size_t first;
        std::size_t count;
    };

    /// Empties the list, for a screen of that size in pixels. The view is the screen's pixels.
    void Reset(int width, int height);

    /// Maps units to screen pixels, counted from the bottom left.
    void SetView(const Affine& toScreen);
    const Affine& View() const { return view; }
    /// What can be seen through the current clip, in the view's units.
    Rect VisibleArea() const;

    /// Until the matching `PopClip`, only what is inside `area` and the enclosing clips is drawn.
    void PushClip(const Rect& area);
    void PopClip();

    /// At its own size, with its pivot on the transform's origin.
    void Add(const Sprite& sprite, const Affine& transform, Color tint = {}, Blend blend = Blend::Alpha);
    void AddStretched(const Sprite& sprite, const Rect& area, const Affine& transform = {}, Color tint = {});
    /// The border keeps its size, or shrinks when `area` is too small for it.
    void AddSliced(const Sprite& sprite, const Rect& area, const Affine& transform = {}, Color tint = {});
    /// `source` is in the texture's pixels, from its top left.
    void Add(const std::shared_ptr<Texture>& texture, const Rect& source, const Rect& area,
             const Affine& transform = {}, Color tint = {}, Blend blend = Blend::Alpha);
    void Fill(const Rect& area, Color color, const Affine& transform = {});

    // For the canvas

    int Width() const { return clips.front().width; }
    int Height() const { return clips.front().height; }
    const std::vector<Quad>& Quads() const { return quads; }
    const std::vector<Batch>& Batches() const { return batches; }

    Color background{0, 0, 0, 1};

private:
    void AppendStretched(const std::shared_ptr<Texture>& texture, int level, Rect source, const Rect& area,
                         const Affine& toScreen, Color tint);
    void Append(const std::shared_ptr<Texture>& texture, int level, const Rect& source, const Rect& area,
                const Affine& toScreen, Color tint, Blend blend);

    Affine view;
    std::vector<PixelRect> clips{PixelRect{}}; // the first is the screen
    std::vector<Quad> quads;
    std::vector<Batch> batches;
};

} // namespace Vantor
