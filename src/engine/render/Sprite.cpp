/*
 * Builds sprites as light handles on a shared, reference-counted record of definition and size.
 * Lookups by name go to the atlases, while the other factories end in the constructor, which works
 * out the bounds once. Getters read the record, or fall back to an empty definition when there is
 * none. Since copies point to the same record, the grey version cached in it serves them all.
 */
#include "engine/render/Sprite.h"

#include "engine/base/Log.h"
#include "engine/base/Process.h"
#include "engine/base/Resources.h"
#include "engine/render/Atlases.h"
#include "engine/render/Texture.h"

#include <set>

namespace Vantor {
namespace {

struct MissingSprites {
    std::set<std::string> reported;
};

} // namespace

struct Sprite::Shared {
    Definition definition;
    Rect bounds;
    Sprite grey;
};

Sprite::Sprite(Definition definition) {
    const float scale = 1 / definition.pixelsPerUnit;
    const Rect region = definition.region.ToRect();
    // Puts the pivot at the origin and turns y upwards: a 100 by 50 region with its pivot at (50,
    // 50) and 100 pixels per unit gives x -0.5, y 0, width 1 and height 0.5.
    const Rect bounds{-definition.pivot.x * scale, (definition.pivot.y - region.height) * scale, region.width * scale,
                      region.height * scale};
    shared = std::make_shared<Shared>(Shared{std::move(definition), bounds});
}

Sprite Sprite::Find(std::string_view name) {
    return Atlases::Find(name);
}

Sprite Sprite::Named(std::string_view name) {
    Sprite sprite = Find(name);
    if (!sprite && Process::State<MissingSprites>().reported.emplace(name).second)
        Log::Warning("There is no sprite named " + std::string(name));
    return sprite;
}

Sprite Sprite::FromFile(const std::string& asset, float pixelsPerUnit, Vector2 pivot) {
    auto texture = Texture::FromFile(Resources::RequirePath(asset));
    texture->hasReducedCopies = true;
    Sprite sprite = FromTexture(std::move(texture), pixelsPerUnit, pivot);
    sprite.shared->definition.name = asset;
    return sprite;
}

Sprite Sprite::FromTexture(std::shared_ptr<Texture> texture, float pixelsPerUnit, Vector2 pivot) {
    if (!texture)
        return {};
    const PixelRect region = texture->Area();
    // The share counts from the bottom but the pixel from the top: (0.5, 0) on a 64 by 32 texture
    // becomes (32, 32).
    const Vector2 pivotPixel{pivot.x * float(region.width), (1 - pivot.y) * float(region.height)};
    return Sprite({"", std::move(texture), region, pivotPixel, pixelsPerUnit});
}

const Sprite::Definition& Sprite::GetDefinition() const {
    static const Definition none;
    return shared ? shared->definition : none;
}

const std::string& Sprite::Name() const {
    return GetDefinition().name;
}

Rect Sprite::LocalBounds() const {
    return shared ? shared->bounds : Rect{};
}

Vector2 Sprite::PixelSize() const {
    return GetDefinition().region.ToRect().Size();
}

SpriteBorder Sprite::Border() const {
    const auto [left, top, right, bottom] = GetDefinition().border;
    const float scale = 1 / GetDefinition().pixelsPerUnit;
    return {left * scale, top * scale, right * scale, bottom * scale};
}

Sprite Sprite::Greyscale() const {
    if (!shared)
        return {};
    if (!shared->grey) {
        Definition grey = shared->definition;
        grey.texture = grey.texture->Greyscale(grey.region);
        // The grey texture holds this region alone, inside a one-pixel border, so the region now
        // starts at (1, 1). Its size and the pivot, which is relative to it, still hold.
        grey.region.x = grey.region.y = 1;
        shared->grey = Sprite(std::move(grey));
    }
    return shared->grey;
}

} // namespace Vantor
