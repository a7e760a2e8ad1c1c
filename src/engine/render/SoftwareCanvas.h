#pragma once

#include "engine/render/Canvas.h"
#include "engine/render/PaintedFrame.h"

#include <optional>

namespace Vantor {

class PaintCrew;

/// Paints in memory, with the same filtering and blending as a graphics card: for screenshots, and for the window of
/// a machine that has no card, where it is several times faster than an emulated one.
///
/// It keeps its picture and paints again only where the list differs from the last one, to exactly the pixels that a
/// whole repaint would give. Beneath a quad that covers the whole screen, it keeps a layer of what lies under it too.
/// A frame whose painting fails, anywhere, leaves the next to paint all of its picture.
class SoftwareCanvas : public Canvas {
public:
    SoftwareCanvas();
    ~SoftwareCanvas() override;
    SoftwareCanvas(const SoftwareCanvas&) = delete;
    SoftwareCanvas& operator=(const SoftwareCanvas&) = delete;

    /// Pixels painted on in place, rows `pitch` pixels apart.
    struct Target {
        Pixel* pixels;
        std::ptrdiff_t pitch;

        Pixel& At(int x, int y) const { return pixels[y * pitch + x]; }
    };

    std::unique_ptr<CanvasTexture> Adopt(const Image& image, bool pointFiltered) override;
    /// On the canvas's own picture.
    void Paint(const DrawList& list) override;
    /// On another's pixels of the list's size, such as a window's, which must hold what the last `PaintOn` left there
    /// unless `whole`: then all of it is painted.
    void PaintOn(const DrawList& list, Target target, bool whole);

    /// As the last `Paint` left it.
    const Image& Picture() const { return picture; }
    /// Where the last `Paint` painted, in rectangles that do not overlap: outside them the picture is as it was.
    const std::vector<PixelRect>& Repainted() const { return repainted; }

private:
    struct Scratch;
    struct Painting;

    /// `whole` when the target does not hold the last frame it was given.
    void PaintFrame(const DrawList& list, Target target, bool onPicture, bool whole);
    /// Whether the size changed: the layer beneath is then made anew.
    bool FitTo(int newWidth, int newHeight);
    /// Marks the tiles to be painted again: all of the layer beneath and of the picture unless each holds the last
    /// frame, else where the frames differ.
    void MarkChanges(bool layerKept, bool pictureKept);
    /// On the calling thread alone, or shared with the crew when much is to be painted.
    void PaintBands(const Painting& painting);

    /// What the last frame left, as far as the next may paint over it.
    struct Shown {
        /// Whether it went to `picture` or elsewhere: the other then holds an older one.
        bool onPicture;
        Pixel background;
    };

    Image picture;
    int width = 0;
    int height = 0;
    /// The picture as far as the last quad that covers the whole screen: what a popup shades.
    Image beneath;
    /// Unset until a frame is painted, and from the start of each frame until it is: a frame that fails anywhere
    /// leaves the next to paint all, the layer beneath too.
    std::optional<Shown> shown;
    // Those beneath and those above, of the last frame and of the next, which becomes the last once painted.
    PaintedFrame lastLower;
    PaintedFrame lastUpper;
    PaintedFrame nextLower;
    PaintedFrame nextUpper;
    std::vector<PixelRect> repainted;
    std::unique_ptr<Scratch> scratch;
    std::unique_ptr<PaintCrew> crew;
};

} // namespace Vantor
