#pragma once

#include "engine/render/Image.h"

#include <functional>
#include <memory>

namespace Vantor {

class Canvas;
class CanvasTexture;

/// A picture that can be drawn. Its pixels go to the canvas when it is first drawn, and are then no longer kept here
/// unless it was made `Blank`.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    /// The full size, a half and a quarter.
    static constexpr int MostLevels = 3;

    /// Reads only the PNG's size now. Throws when the file is missing.
    static std::shared_ptr<Texture> FromFile(const std::filesystem::path& file);
    /// PNG or JPEG from an untrusted source; null when it is unusable.
    static std::shared_ptr<Texture> FromBytes(std::string_view bytes);
    static std::shared_ptr<Texture> FromImage(Image image);
    /// `paint` runs when the texture is first drawn, which may be never, and must give that size.
    static std::shared_ptr<Texture> Deferred(int width, int height, std::function<Image()> paint);
    /// Transparent, for `SetPixel`.
    static std::shared_ptr<Texture> Blank(int width, int height);

    Texture(int width, int height);
    ~Texture();

    int Width() const { return width; }
    int Height() const { return height; }
    PixelRect Area() const { return {0, 0, width, height}; }

    /// On a `Blank` texture. Writes show after `Upload`; those outside it are ignored, and reads there are clear.
    void SetPixel(int x, int y, Color color);
    Color GetPixel(int x, int y) const;
    void Upload();
    int UploadCount() const { return uploadCount; }
    /// A `Blank` texture's pixels as of the last `Upload`.
    const Image& Uploaded() const { return uploaded; }

    /// A grey copy of a region, with a border of one pixel all round. Made once.
    std::shared_ptr<Texture> Greyscale(PixelRect region);

    /// Hands the pixels to the window now rather than in the first frame that shows them. Nothing without a window.
    void Preload();
    /// For the canvas: its own copy, `level` times halved.
    CanvasTexture& On(Canvas& canvas, int level);

    // Set these before it is first drawn.

    /// Sharp-edged pixels when enlarged.
    bool pointFiltered = false;
    /// Keeps half- and quarter-size copies, for a clean picture when drawn small.
    bool hasReducedCopies = false;

private:
    struct GreyRegion {
        PixelRect region;
        std::shared_ptr<Texture> texture;
    };

    Image Produce() const;
    Image Read(PixelRect region);

    int width;
    int height;
    std::function<Image()> paint;
    Image written;
    Image uploaded;
    int uploadCount = 0;
    std::vector<std::unique_ptr<CanvasTexture>> levels;
    std::vector<GreyRegion> greyRegions;
};

} // namespace Vantor
