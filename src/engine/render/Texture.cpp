/*
 * Carries pixels from their source to the canvas as late as it can. A texture starts with a paint
 * function or, when blank, with an uploaded image; `On` turns that into canvas copies at first use
 * and then drops the function. From then on `Read` takes pixels from the full-size canvas copy.
 * `Upload` clears the copies, so that the next `On` builds them from the new pixels.
 */
#include "engine/render/Texture.h"

#include "engine/render/Canvas.h"

namespace Vantor {
namespace {

bool Holds(const Image& image, int x, int y) {
    return x >= 0 && y >= 0 && x < image.width && y < image.height;
}

} // namespace

Texture::Texture(int width, int height) : width(width), height(height) {}

// Defined here because the header only declares `CanvasTexture`, and destroying the `unique_ptr`s
// to it needs the full type.
Texture::~Texture() = default;

std::shared_ptr<Texture> Texture::FromFile(const std::filesystem::path& file) {
    const PixelRect size = Image::Measure(file);
    return Deferred(size.width, size.height, [file] { return Image::Load(file); });
}

std::shared_ptr<Texture> Texture::FromBytes(std::string_view bytes) {
    std::optional<Image> image = Image::Decode(bytes);
    if (!image)
        return nullptr;
    auto texture = FromImage(std::move(*image));
    texture->hasReducedCopies = true;
    return texture;
}

std::shared_ptr<Texture> Texture::FromImage(Image image) {
    auto texture = std::make_shared<Texture>(image.width, image.height);
    texture->paint = [image = std::move(image)] { return image; };
    return texture;
}

std::shared_ptr<Texture> Texture::Deferred(int width, int height, std::function<Image()> paint) {
    auto texture = std::make_shared<Texture>(width, height);
    texture->paint = std::move(paint);
    return texture;
}

std::shared_ptr<Texture> Texture::Blank(int width, int height) {
    auto texture = std::make_shared<Texture>(width, height);
    texture->written = texture->uploaded = Image(width, height);
    return texture;
}

void Texture::SetPixel(int x, int y, Color color) {
    if (Holds(written, x, y))
        written.At(x, y) = ToPixel(color);
}

Color Texture::GetPixel(int x, int y) const {
    return Holds(written, x, y) ? ToColor(written.At(x, y)) : Color::Clear();
}

void Texture::Upload() {
    // Only `Blank` gives a texture something to write on. For another, clearing the levels would
    // lose the picture, as `paint` is gone once it has been drawn.
    if (written.pixels.empty())
        return;
    uploaded = written;
    ++uploadCount;
    levels.clear();
    greyRegions.clear();
}

std::shared_ptr<Texture> Texture::Greyscale(PixelRect region) {
    for (const GreyRegion& grey : greyRegions)
        if (grey.region == region)
            return grey.texture;

    const PixelRect bordered{region.x - 1, region.y - 1, region.width + 2, region.height + 2};
    // The source owns its grey copies, so a strong pointer back would make a cycle until the copy
    // is drawn. If the source is gone by then, an image of the expected size still passes the
    // check in `On`.
    auto grey = Deferred(bordered.width, bordered.height, [source = weak_from_this(), bordered] {
        const auto texture = source.lock();
        return texture ? texture->Read(bordered).Greyscale() : Image(bordered.width, bordered.height);
    });
    grey->hasReducedCopies = hasReducedCopies;
    greyRegions.push_back({region, grey});
    return grey;
}

Image Texture::Read(PixelRect region) {
    return levels.empty() ? Produce().Cropped(region) : levels.front()->Read(region);
}

Image Texture::Produce() const {
    return paint ? paint() : uploaded;
}

void Texture::Preload() {
    if (Canvas* canvas = Canvas::OfWindow())
        On(*canvas, 0);
}

CanvasTexture& Texture::On(Canvas& canvas, int level) {
    if (levels.empty()) {
        Image image = Produce();
        if (image.width != width || image.height != height)
            throw std::runtime_error("A texture's pixels are not of its size");
        // Kept once all are made: should one fail, the next drawing makes them all again.
        std::vector<std::unique_ptr<CanvasTexture>> made;
        // With reduced copies, a 64 by 64 image is adopted at 64, 32 and 16, and is not halved
        // after the last. Without them only level 0 exists, and asking for another throws.
        for (int remaining = hasReducedCopies ? MostLevels : 1; remaining > 0; --remaining) {
            made.push_back(canvas.Adopt(image, pointFiltered));
            if (remaining > 1)
                image = image.Halved();
        }
        levels = std::move(made);
        paint = nullptr;
    }
    return *levels.at(level);
}

} // namespace Vantor
