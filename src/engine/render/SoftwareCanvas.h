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

    void PaintFrame(const DrawList& list, Target picture, bool whole);
    /// Whether the size changed: the layer beneath is then made anew.
    bool FitTo(int newWidth, int newHeight);
    /// Marks the tiles to be painted again: all of the layer beneath and of the picture unless each holds the last
    /// frame, else where the frames differ.
    void MarkChanges(bool layerKept, bool pictureKept);
    /// On the calling thread alone, or shared with the crew when much is to be painted.
    void PaintBands(const Painting& painting);

    Image picture;
    /// Whether the last frame went to `picture` or elsewhere: the other then holds an older one.
    std::optional<bool> lastOnPicture;
    int width = 0;
    int height = 0;
    /// The picture as far as the last quad that covers the whole screen: what a popup shades.
    Image beneath;
    std::optional<Pixel> shownBackground;
    // Those beneath and those above, of the last frame and of the next.
    PaintedFrame lastLower;
    PaintedFrame lastUpper;
    PaintedFrame nextLower;
    PaintedFrame nextUpper;
    std::vector<PixelRect> repainted;
    std::unique_ptr<Scratch> scratch;
    std::unique_ptr<PaintCrew> crew;
};

} // namespace Vantor
