/*
 * Turns PNG and JPEG data into rows of 32-bit pixels, writes them back as PNG, and makes cropped,
 * halved and grey copies. Whatever SDL_image loads goes through `Take`, which brings it to the one
 * layout that `Pack` and `Unpack` work with. `Decode` reads the size from the header before it
 * lets the decoder run, while `Load` goes straight to the decoder.
 */
#include "engine/render/Image.h"

#include "engine/base/StartupError.h"

#include <SDL_image.h>
#include <array>
#include <cstring>
#include <fstream>
#include <memory>

namespace Vantor {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr std::string_view PngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::string_view JpegSignature = "\xff\xd8";
constexpr std::size_t PngHeaderSize = 24;
constexpr std::size_t LargestFile = 16 << 20;

constexpr Pixel Pack(unsigned r, unsigned g, unsigned b, unsigned a) {
    return a << 24 | r << 16 | g << 8 | b;
}

constexpr std::array<unsigned, 4> Unpack(Pixel pixel) {
    return {pixel >> 16 & 0xff, pixel >> 8 & 0xff, pixel & 0xff, pixel >> 24};
}

// `at` must lie within `bytes`, or `substr` throws. Four bytes from 0x80000000 up come out
// negative, which `fits` in `Decode` refuses.
int BigEndian(std::string_view bytes, std::size_t at, std::size_t length) {
    unsigned value = 0;
    for (const unsigned char byte : bytes.substr(at, length))
        value = value << 8 | byte;
    return int(value);
}

std::optional<PixelRect> PngSize(std::string_view bytes) {
    if (!bytes.starts_with(PngSignature) || bytes.size() < PngHeaderSize || bytes.substr(12, 4) != "IHDR")
        return {};
    return PixelRect{0, 0, BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4)};
}

std::optional<PixelRect> JpegSize(std::string_view bytes) {
    if (!bytes.starts_with(JpegSignature))
        return {};
    // Starts behind the signature. A segment's length counts its own two bytes but not the
    // marker's, so one at 2 with length 16 leads to 20. Even a length of 0 moves on by 2, so the
    // loop ends.
    for (std::size_t at = 2; at + 9 <= bytes.size(); at += 2 + BigEndian(bytes, at + 2, 2)) {
        const int marker = BigEndian(bytes, at, 2);
        // Baseline, extended and progressive frames.
        if (marker >= 0xffc0 && marker <= 0xffc2)
            return PixelRect{0, 0, BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2)};
        // Tables, application data and comments may come before the frame. At the start of the
        // scan, 0xffda, the search gives up.
        const bool isTableOrNote = marker == 0xffc4 || (marker >= 0xffdb && marker < 0xffff);
        if (!isTableOrNote)
            break;
    }
    return {};
}

std::optional<Image> Take(SDL_Surface* loaded) {
    Surface surface(loaded, SDL_FreeSurface);
    // An indexed surface means nothing without its palette, and `SDL_ConvertPixels` is given only
    // the format, so the palette is resolved here first.
    if (surface && SDL_ISPIXELFORMAT_INDEXED(surface->format->format))
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!surface)
        return {};
    Image image(surface->w, surface->h);
    if (SDL_ConvertPixels(image.width, image.height, surface->format->format, surface->pixels, surface->pitch,
                          SDL_PIXELFORMAT_ARGB8888, image.pixels.data(), image.width * int(sizeof(Pixel))) != 0)
        return {};
    return image;
}

Pixel Average(const std::array<Pixel, 4>& pixels) {
    constexpr Pixel EveryOther = 0x00ff00ff;
    // With equal alphas the plain mean will do, and it takes two channels at a time. Each has 16
    // bits of room, and four times 255 plus the 2 for rounding is 1022, so none spills into its
    // neighbour.
    if (pixels[0] >> 24 == pixels[1] >> 24 && pixels[0] >> 24 == pixels[2] >> 24 &&
        pixels[0] >> 24 == pixels[3] >> 24) {
        Pixel low = 0x00020002, high = low;
        for (const Pixel pixel : pixels) {
            low += pixel & EveryOther;
            high += pixel >> 8 & EveryOther;
        }
        return (low >> 2 & EveryOther) | (high >> 2 & EveryOther) << 8;
    }
    // By weight, so that what cannot be seen does not tint the edge.
    unsigned red = 0, green = 0, blue = 0, alpha = 0;
    // The alphas differ here, so their sum is above 0 and can divide. One opaque red pixel among
    // three clear ones stays 255 red, with alpha (255 + 2) / 4 = 64.
    for (const Pixel pixel : pixels) {
        const auto [r, g, b, a] = Unpack(pixel);
        red += r * a;
        green += g * a;
        blue += b * a;
        alpha += a;
    }
    return Pack(red / alpha, green / alpha, blue / alpha, (alpha + 2) / 4);
}

} // namespace

Pixel ToPixel(Color color) {
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): only positive values get here, and they are rounded half up.
    const auto byte = [](float value) { return value > 0 ? unsigned(std::min(value, 1.f) * 255 + 0.5f) : 0; };
    return Pack(byte(color.r), byte(color.g), byte(color.b), byte(color.a));
}

Color ToColor(Pixel pixel) {
    return Color::Hex(pixel, float(pixel >> 24) / 255);
}

Image::Image(int width, int height, Pixel fill)
    : width(width), height(height), pixels(std::size_t(width) * height, fill) {}

Image Image::Load(const std::filesystem::path& file) {
    std::optional<Image> image = Take(IMG_Load(file.c_str()));
    if (!image)
        throw StartupError("Cannot read the picture " + file.string());
    return std::move(*image);
}

PixelRect Image::Measure(const std::filesystem::path& file) {
    std::string header(PngHeaderSize, '\0');
    std::ifstream(file, std::ios::binary).read(header.data(), PngHeaderSize);
    const std::optional<PixelRect> size = PngSize(header);
    if (!size)
        throw StartupError("Cannot read the picture " + file.string());
    return *size;
}

std::optional<Image> Image::Decode(std::string_view bytes, int largestSide) {
    // The header is checked first, because a tiny file can claim gigabytes of pixels.
    const bool isPng = bytes.starts_with(PngSignature);
    const std::optional<PixelRect> size = isPng ? PngSize(bytes) : JpegSize(bytes);
    const auto fits = [=](int side) { return side > 0 && side <= largestSide; };
    if (bytes.size() > LargestFile || !size || !fits(size->width) || !fits(size->height))
        return {};
    // The stream only refers to `bytes`, and `true` has SDL_image close it, whether or not the
    // picture loads.
    return Take(IMG_LoadTyped_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), true, isPng ? "PNG" : "JPG"));
}

void Image::SavePng(const std::filesystem::path& file) const {
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), width, height, 32,
                                                             width * int(sizeof(Pixel)), SDL_PIXELFORMAT_ARGB8888),
                          SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0)
        throw std::runtime_error("Cannot write the picture " + file.string());
}

Image Image::Cropped(PixelRect area) const {
    Image cropped(area.width, area.height);
    for (int y = 0; y < area.height; ++y) {
        // There must be at least one pixel to repeat. In a picture 4 wide, columns -1 and 5 read 0
        // and 3.
        const Pixel* row = &pixels[std::size_t(std::clamp(area.y + y, 0, height - 1)) * width];
        for (int x = 0; x < area.width; ++x)
            cropped.At(x, y) = row[std::clamp(area.x + x, 0, width - 1)];
    }
    return cropped;
}

Image Image::Halved() const {
    Image half((width + 1) / 2, (height + 1) / 2);
    for (int y = 0; y < half.height; ++y) {
        const int top = 2 * y, bottom = std::min(top + 1, height - 1);
        for (int x = 0; x < half.width; ++x) {
            // In a picture 5 wide, the last column of the half has left = 4 and right = min(5, 4)
            // = 4, so the edge counts twice.
            const int left = 2 * x, right = std::min(left + 1, width - 1);
            half.At(x, y) = Average({At(left, top), At(right, top), At(left, bottom), At(right, bottom)});
        }
    }
    return half;
}

Image Image::Greyscale() const {
    Image grey = *this;
    for (Pixel& pixel : grey.pixels) {
        const auto [r, g, b, a] = Unpack(pixel);
        // The weights add up to 256, so white stays 255.
        const unsigned luma = (77 * r + 150 * g + 29 * b) >> 8;
        pixel = Pack(luma, luma, luma, a);
    }
    return grey;
}

void Image::Unpremultiply(Pixel emptyColor) {
    for (Pixel& pixel : pixels) {
        const auto [r, g, b, a] = Unpack(pixel);
        // Rounded to nearest: 64 at alpha 128 gives (16320 + 64) / 128 = 128. The cap is for a
        // channel greater than its alpha. Alpha 0 must not get here, as it divides.
        const auto straight = [a = a](unsigned channel) { return std::min(255u, (channel * 255 + a / 2) / a); };
        pixel = a == 0 ? emptyColor & 0xffffff : Pack(straight(r), straight(g), straight(b), a);
    }
}

} // namespace Vantor
