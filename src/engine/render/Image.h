#pragma once

#include "engine/base/Geometry.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace Vantor {

/// Whole pixels of a picture, counted from its top left.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    Rect ToRect() const { return {float(x), float(y), float(width), float(height)}; }
    bool operator==(const PixelRect&) const = default;
};

/// 0xAARRGGBB with straight alpha.
using Pixel = std::uint32_t;

Pixel ToPixel(Color color);
Color ToColor(Pixel pixel);

/// Pixels in memory, row by row from the top.
struct Image {
    /// No larger picture is taken from outside.
    static constexpr int LargestSide = 4096;

    Image() = default;
    Image(int width, int height, Pixel fill = 0);

    /// One of the game's own pictures. Throws when it cannot be read.
    static Image Load(const std::filesystem::path& file);
    /// The size alone, from the header of a PNG file.
    static PixelRect Measure(const std::filesystem::path& file);
    /// PNG or JPEG from an untrusted source; none when it is anything else, damaged or too large.
    static std::optional<Image> Decode(std::string_view bytes, int largestSide = LargestSide);
    void SavePng(const std::filesystem::path& file) const;

    Pixel& At(int x, int y) { return pixels[std::size_t(y) * width + x]; }
    Pixel At(int x, int y) const { return pixels[std::size_t(y) * width + x]; }

    /// Whatever of `area` lies outside the picture repeats its edge.
    Image Cropped(PixelRect area) const;
    /// Half as wide and high, rounded up.
    Image Halved() const;
    Image Greyscale() const;
    /// For pixels from a source that multiplies colour by alpha. Empty ones take `emptyColor`, which filtering mixes
    /// into the edges.
    void Unpremultiply(Pixel emptyColor = 0xffffff);

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

} // namespace Vantor
