#pragma once

#include "engine/render/Image.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Vantor {

class Texture;

/// The widths of a sliced sprite's four edges, which keep their size when it is stretched.
struct SpriteBorder {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool operator==(const SpriteBorder&) const = default;
};

/// A region of a texture with a pivot and a size in units. Copies are the same sprite; a default-constructed one is
/// none, has no size and draws nothing. Nothing is decoded until it is drawn.
class Sprite {
public:
    struct Definition {
        std::string name;
        std::shared_ptr<Texture> texture;
        PixelRect region;
        /// In pixels from the region's top left.
        Vector2 pivot;
        float pixelsPerUnit = 1;
        /// In pixels.
        SpriteBorder border;
    };

    Sprite() = default;
    Sprite(std::nullptr_t) {}
    explicit Sprite(Definition definition);

    /// From the atlases, by its global name ("building/cottage"); none when there is no such sprite.
    static Sprite Find(std::string_view name);
    /// The same, but an unknown name is logged as a warning, once.
    static Sprite Named(std::string_view name);
    /// A whole picture below assets/ ("pictures/splash.png"), freed with its last copy. The pivot is a share of the
    /// size, from the bottom left.
    static Sprite FromFile(const std::string& asset, float pixelsPerUnit = 1, Vector2 pivot = {0.5f, 0.5f});
    static Sprite FromTexture(std::shared_ptr<Texture> texture, float pixelsPerUnit = 1, Vector2 pivot = {0.5f, 0.5f});

    const std::string& Name() const;
    /// In units around the pivot, y up.
    Rect LocalBounds() const;
    Vector2 Size() const { return LocalBounds().Size(); }
    Vector2 PixelSize() const;
    /// In units.
    SpriteBorder Border() const;
    const Definition& GetDefinition() const;

    /// The same picture without its colours.
    Sprite Greyscale() const;

    explicit operator bool() const { return shared != nullptr; }
    bool operator==(const Sprite&) const = default;

private:
    struct Shared;

    std::shared_ptr<Shared> shared;
};

} // namespace Vantor
