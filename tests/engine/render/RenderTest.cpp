/*
 * Builds small scenes, draws them and checks single pixels, draw lists or whole pictures. The
 * fixture sets up a screen and a camera in which one world unit is one pixel, so positions can be
 * read as pixels from the lower left corner. Seen takes a new screenshot at each call, so a change
 * to a sprite can be checked on the next line; after destroying an object the tests run a frame
 * first. The tests of painting again keep one SoftwareCanvas through a series of frames and
 * compare it with a new canvas that paints the same DrawList whole.
 */
#include "engine/render/Animation.h"
#include "engine/render/Camera.h"
#include "engine/render/CellOverlay.h"
#include "engine/render/Collider2D.h"
#include "engine/render/Rendering.h"
#include "engine/render/Screen.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SoftwareCanvas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace Vantor {
namespace {

// The highest byte is alpha, then red, green and blue. A pixel that no sprite covers is seen as
// Black under the fixture's camera.
constexpr Pixel Black = 0xff000000, White = 0xffffffff, Red = 0xffff0000, Green = 0xff00ff00, Blue = 0xff0000ff;

/// A screen of 100 x 100 pixels that shows the world from (0, 0) to (100, 100).
class RenderTest : public Testing::EngineTest {
protected:
    // The orthographic size is half the height of the view: 50 above and 50 below the camera at y
    // = 50 give 0 to 100, which matches the 100 rows of the screen.
    RenderTest() {
        Screen::SetSize(100, 100);
        SceneObject& object = SceneObject::Create("Camera");
        object.SetPosition({50, 50});
        camera = object.AddComponent<Camera>();
        camera->orthographicSize = 50;
    }

    // The square is 20 units wide with its pivot in the middle, so one placed at 50 covers 40 to
    // 60.
    static Sprite Square(Pixel color) { return Sprite::FromTexture(Texture::FromImage(Image(20, 20, color))); }

    static SpriteRenderer& Place(Sprite sprite, Vector3 position) {
        SceneObject& object = SceneObject::Create("Sprite");
        object.SetPosition(position);
        return object.AddComponent<SpriteRenderer>(std::move(sprite));
    }

    // World y grows upwards but the rows of an image count from the top, so y = 0 is read from row
    // 99 of 100.
    static Pixel Seen(int x, int y) { return TakeScreenshot().At(x, Screen::Height() - 1 - y); }

    Ref<Camera> camera;
};

TEST_F(RenderTest, NearerSpritesCoverFartherOnesAndTiesKeepTheOrderOfCreation) {
    SpriteRenderer& nearest = Place(Square(Red), {50, 50, -2});
    SpriteRenderer& first = Place(Square(Green), {50, 50, -1});
    Place(Square(Blue), {50, 50, -1});
    Place(Square(White), {50, 50, 3});
    EXPECT_EQ(Seen(50, 50), Red);

    // Without the nearest, the two at depth -1 are left, and the blue one, created later, lies on
    // top. Switching the green one off and on must not count as creating it anew, or it would come
    // out above the blue.
    nearest.SetEnabled(false);
    first.SetEnabled(false);
    first.SetEnabled(true);
    EXPECT_EQ(Seen(50, 50), Blue);
}

// The first ten rows of the image are its upper half. With the pivot at the lower left corner the
// sprite covers 50 to 70 both ways, so red is seen from y = 60 upwards.
TEST_F(RenderTest, SpritesAreMirroredAboutTheirPivotTintedAndGreyed) {
    Image image(20, 20, White);
    std::fill_n(image.pixels.begin(), 20 * 10, Red);
    SpriteRenderer& renderer = Place(Sprite::FromTexture(Texture::FromImage(image), 1, {0, 0}), {50, 50});
    EXPECT_EQ(Seen(55, 65), Red);
    EXPECT_EQ(Seen(55, 55), White);

    // Mirroring about the pivot at x = 50 moves the sprite from 50 to 70 over to 30 to 50, which
    // leaves (55, 55) empty. The half-clear green tint on white over black then gives a green of
    // 0.5.
    renderer.SetFlip(true, false);
    renderer.color = Color::Hex(0x00ff00, 0.5f);
    EXPECT_EQ(renderer.bounds().Area(), (Rect{30, 50, 20, 20}));
    EXPECT_EQ(Seen(55, 55), Black);
    EXPECT_NEAR(ToColor(Seen(45, 55)).g, 0.5, 0.01);

    renderer.color = Color::White();
    renderer.greyscale = true;
    // Grey is the weighted brightness of the colour, not the mean of its channels: red counts
    // 0.299, and 0.299 * 255 is about 76, or 0x4c.
    EXPECT_EQ(Seen(45, 65), 0xff4c4c4cu);

    // A quarter turn anticlockwise about (50, 50) takes the mirrored sprite from above the pivot
    // to below it, to 30 to 50 both ways. The point (45, 40) falls on the lower, white half of the
    // image, and white stays white in grey.
    renderer.Object().SetLocalRotation(90);
    EXPECT_EQ(Seen(45, 40), White);
    EXPECT_EQ(Seen(45, 55), Black);
}

TEST_F(RenderTest, ASpriteThatSnapsToPixelsMovesOnlyInWholePixels) {
    SpriteRenderer& renderer = Place(Square(Red), {50.2f, 50});
    // Composes a new list at each call, so it shows the sprite as it is now, without a frame
    // having to run.
    const auto corner = [] { return Rendering::Current().Compose().Quads().at(0).corner; };
    const Vector2 unsnapped = corner();
    renderer.snapsToPixels = true;
    const Vector2 snapped = corner();
    EXPECT_EQ(snapped.x, 40);
    EXPECT_NE(unsnapped.x, snapped.x);

    // The left edge is ten units left of the position: 50.2 and 50.4 give 40.2 and 40.4, which
    // both snap to 40, while 50.7 gives 40.7 and snaps to 41.
    renderer.Object().SetPosition({50.4f, 50});
    EXPECT_EQ(corner().x, snapped.x) << "a fraction of a pixel changes nothing";
    renderer.Object().SetPosition({50.7f, 50});
    EXPECT_EQ(corner().x, snapped.x + 1);
}

TEST_F(RenderTest, OnlyWhatIsVisibleIsDecodedAndOneTextureIsOneBatch) {
    int decoded = 0;
    // Each call makes a separate texture whose size is known beforehand but whose pixels are made
    // on demand, and all of them count in `decoded`.
    const auto lazy = [&] {
        return Sprite::FromTexture(Texture::Deferred(20, 20, [&] { return ++decoded, Image(20, 20, Red); }));
    };
    const Sprite shown = lazy();
    // The square at 105 covers 95 to 115 and still reaches into the screen; the one at 111 begins
    // at 101 and is left out. That makes three quads, all of one texture.
    for (const float x : {10, 50, 105, 111})
        Place(shown, {x, 50});
    Place(lazy(), {50, -11});

    EXPECT_EQ(Rendering::Current().Compose().Quads().size(), 3u);
    EXPECT_EQ(Rendering::Current().Compose().Batches().size(), 1u);
    // Composing needs no more than the declared size, so nothing is decoded before the first
    // screenshot. The second one reuses the pixels, and the texture of the sprite below the screen
    // is not asked for at all.
    EXPECT_EQ(decoded, 0);
    TakeScreenshot();
    TakeScreenshot();
    EXPECT_EQ(decoded, 1);
}

TEST_F(RenderTest, StillSpritesThatChangeOutOfSightAreDrawnWhereTheyNowAre) {
    struct Change {
        const char* name;
        /// A share of the width: far to the left of the picture, it mirrors into view.
        float pivotX;
        std::function<void(SpriteRenderer&)> apply;
    };
    // Each change brings a sprite at x = 200 over the point (50, 50) by another route, so culling
    // that held on to old bounds would miss it.
    const Change changes[] = {
        {"moved", 0.5f,
         [](SpriteRenderer& renderer) {
             renderer.Object().SetPosition({50, 50});
         }},
        {"its parent moved", 0.5f,
         [](SpriteRenderer& renderer) {
             // The sprite's place is relative to its parent, so it ends at 200 - 150 = 50 though
             // its own position is not touched.
             renderer.Object().Parent()->SetPosition({-150, 0});
         }},
        {"grown", 0.5f,
         [](SpriteRenderer& renderer) {
             // Around x = 200, a width of 420 reaches from -10 to 410, where the old 20 reached
             // from 190 to 210.
             renderer.SetSprite(Sprite::FromTexture(Texture::FromImage(Image(420, 20, Red))));
         }},
        {"mirrored", -7, [](SpriteRenderer& renderer) { renderer.SetFlip(true, false); }},
    };
    // In the mirrored case the pivot of -7 widths puts the picture 140 units right of x = 200, at
    // 340 to 360. Flipped about 200, it lands on 40 to 60.
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        SceneObject& parent = SceneObject::Create("Parent");
        auto& renderer = parent.CreateChild("Sprite", {200, 50})
                             .AddComponent<SpriteRenderer>(
                                 Sprite::FromTexture(Texture::FromImage(Image(20, 20, Red)), 1, {change.pivotX, 0.5f}));
        // Culled for a few frames, so that it is held as one that does not move.
        for (int frame = 0; frame < 3; ++frame)
            EXPECT_EQ(Seen(50, 50), Black);
        change.apply(renderer);
        // No frame runs between the change and this look, so the change itself must end the
        // sprite's being held as still.
        EXPECT_EQ(Seen(50, 50), Red);
        // The object goes when the next frame runs; otherwise its red square would still cover the
        // point when the next case expects black.
        parent.Destroy();
        RunFrames();
    }
}

TEST_F(RenderTest, UnderAStillCameraWhatSettlesLeavesMovesOrPassesIsDrawnInDepthOrder) {
    const auto settle = [] {
        for (int frame = 0; frame < 3; ++frame)
            TakeScreenshot();
    };
    SpriteRenderer& back = Place(Square(Green), {50, 50, 1});
    settle();
    // Drawn in the frames in which it settles and after.
    SpriteRenderer& front = Place(Square(Red), {50, 50, -1});
    for (int frame = 0; frame < 3; ++frame)
        EXPECT_EQ(Seen(50, 50), Red) << frame;

    // One that moves in every frame is drawn between the still ones.
    SpriteRenderer& passing = Place(Square(Blue), {50, 50, 0});
    // The blue square covers 45 to 65, then 50 to 70, then 55 to 75, and the red one 40 to 60. So
    // 57 lies under red in all three frames, and 62 is past red's edge but within blue.
    for (int frame = 0; frame < 3; ++frame) {
        passing.Object().SetPosition({55.f + 5 * float(frame), 50, 0});
        EXPECT_EQ(Seen(57, 50), Red) << frame;
        EXPECT_EQ(Seen(62, 50), Blue) << frame;
    }

    // The red square goes from the front to the very back, behind green at depth 1. Taking away
    // blue and then green uncovers the others one by one, which shows the whole order and not just
    // its top.
    front.Object().SetPosition({50, 50, 2});
    settle();
    EXPECT_EQ(Seen(57, 50), Blue);
    passing.SetEnabled(false);
    EXPECT_EQ(Seen(57, 50), Green);
    back.SetEnabled(false);
    EXPECT_EQ(Seen(50, 50), Red);
    front.Object().Destroy();
    RunFrames();
    EXPECT_EQ(Seen(50, 50), Black);
}

/// The first pixel where a canvas that paints over its last picture differs from a new one that paints it whole.
std::optional<std::pair<int, int>> FirstDifference(SoftwareCanvas& kept, const DrawList& list) {
    // `kept` carries its picture over from earlier calls and may repaint just a part; `whole` has
    // nothing to build on and so serves as the measure. Both must be given the same list.
    kept.Paint(list);
    SoftwareCanvas whole;
    whole.Paint(list);
    const Image &over = kept.Picture(), &fresh = whole.Picture();
    for (int y = 0; y < fresh.height; ++y)
        for (int x = 0; x < fresh.width; ++x)
            if (over.At(x, y) != fresh.At(x, y))
                return std::pair{x, y};
    return std::nullopt;
}

TEST_F(RenderTest, APicturePaintedAgainWhereItChangedIsTheOnePaintedWhole) {
    // Enlarged by an odd factor, where a walk through its texels that began anew at each edge of a repainted part
    // would round differently.
    Image noise(16, 16);
    // The pixels are computed from their index, so they are the same in every run, and the alpha
    // is set to opaque. Neighbours differ strongly, so a texel picked one off shows up as a
    // difference.
    for (std::size_t i = 0; i < noise.pixels.size(); ++i)
        noise.pixels[i] = Pixel(i * 2654435761u) | 0xff000000;
    const auto written = Texture::Blank(16, 16);
    // The scale is in pixels per unit: 16 / 0.37 is about 43 units, so each texel covers some 2.7
    // pixels and its edges fall between pixels.
    SpriteRenderer& back = Place(Sprite::FromTexture(Texture::FromImage(noise), 0.37f), {40, 40, 1});
    SpriteRenderer& front = Place(Square(Blue), {48.3f, 47.6f, 0});
    SpriteRenderer& uploaded = Place(Sprite::FromTexture(written), {75, 75, 0});
    SpriteRenderer& tinted = Place(Square(White), {20, 80, 0});
    // Turned, over the noise and the background, with transparent texels between thin opaque and half-clear strokes:
    // where a stroke's filtered edge reaches a pixel, that pixel changes when the sprite turns.
    Image strokes(12, 12, 0);
    for (int i = 0; i < 12; ++i) {
        strokes.At(i, i) = Red;
        strokes.At(11 - i, i) = 0x60ffff00;
        strokes.At(i, 2) = Green;
    }
    // Depth 0.5 puts it between the noise at 1 and the squares at 0, so its clear texels must show
    // the noise behind it, repainted correctly.
    SpriteRenderer& turned = Place(Sprite::FromTexture(Texture::FromImage(strokes), 0.25f), {45, 62, 0.5f});
    turned.Object().SetLocalRotation(20);
    // Over the whole screen, with one sprite above it.
    SpriteRenderer& veil =
        Place(Sprite::FromTexture(Texture::FromImage(Image(10, 10, 0x80204060)), 0.09f), {50, 50, -3});
    // The veil is 10 / 0.09, or about 111 units wide, and so covers all 100. It is half clear: a
    // change beneath it must be painted and then veiled once, not veiled again on top of the old
    // result.
    SpriteRenderer& above = Place(Square(Green), {30.2f, 30, -4});
    veil.SetEnabled(false);

    struct Change {
        const char* name;
        std::function<void()> apply;
    };
    // The changes add up: each starts from the scene and the kept picture that the one before has
    // left, so their order is part of the test. A new case has to fit the state at its place in
    // the list.
    const Change changes[] = {
        {"nothing", [] {}},
        {"moved by less than a pixel",
         [&] {
             front.Object().SetPosition({48.5f, 47.6f, 0});
         }},
        {"the order of two that overlap swapped",
         [&] {
             // The noise comes to depth -1, in front of the blue square at 0, without moving on
             // the screen. A comparison of places alone would find nothing to repaint.
             back.Object().SetPosition({40, 40, -1});
         }},
        {"pixels of a texture written again",
         [&] {
             // The sprite and its texture object stay the same here; what tells the canvas of the
             // new pixel is the upload.
             written->SetPixel(3, 4, {1, 1, 0, 1});
             written->Upload();
         }},
        {"a new texture in place of one that has gone",
         [&] { uploaded.SetSprite(Sprite::FromTexture(Texture::FromImage(Image(16, 16, Red)))); }},
        {"tinted",
         [&] {
             tinted.color = {1, 0, 1, 0.5f};
         }},
        {"turned", [&] { turned.Object().SetLocalRotation(33); }},
        {"turned by a tenth of a degree", [&] { turned.Object().SetLocalRotation(33.1f); }},
        {"turned and moved by less than a pixel",
         [&] {
             turned.Object().SetLocalRotation(47);
             turned.Object().SetPosition({45.4f, 61.7f, 0.5f});
         }},
        {"turned upright", [&] { turned.Object().SetLocalRotation(0); }},
        {"turned again", [&] { turned.Object().SetLocalRotation(-71); }},
        {"a veil over the whole screen", [&] { veil.SetEnabled(true); }},
        {"moved beneath the veil",
         [&] {
             front.Object().SetPosition({46, 47.6f, 0});
         }},
        {"moved above the veil",
         [&] {
             above.Object().SetPosition({36.7f, 30, -4});
         }},
        {"moved beneath and above",
         [&] {
             front.Object().SetPosition({60, 52, 0});
             above.Object().SetPosition({33, 28, -4});
         }},
        {"turned beneath the veil", [&] { turned.Object().SetLocalRotation(-64); }},
        {"moved from above the veil to beneath it",
         [&] {
             // From depth -4 to -2, with the veil at -3. The position is the one it already has,
             // so what changes is that the veil now tints it.
             above.Object().SetPosition({33, 28, -2});
         }},
        {"the veil gone", [&] { veil.SetEnabled(false); }},
        {"removed", [&] { back.SetEnabled(false); }},
        {"the background", [&] { camera->backgroundColor = Color::Hex(0x336699); }},
        {"the view",
         [&] {
             // Every sprite shifts by two and a half pixels at once, so hardly anything of the old
             // picture can stay.
             camera->Object().SetPosition({52.5f, 50});
         }},
        {"the size of the screen", [] { Screen::SetSize(90, 70); }},
    };
    // One canvas for the whole list; a new one in each round would paint everything and find no
    // difference.
    SoftwareCanvas kept;
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        change.apply();
        RunFrames();
        EXPECT_EQ(FirstDifference(kept, Rendering::Current().Compose()), std::nullopt);
    }
}

TEST_F(RenderTest, ACanvasPaintedOnItsPictureAndOnOtherPixelsInTurnKeepsEachAsAWholeRepaintGives) {
    SpriteRenderer& square = Place(Square(Blue), {30, 30, 0});
    // Other pixels, such as a window's, in rows wider than the picture.
    constexpr int Pitch = 100 + 7;
    std::vector<Pixel> other(std::size_t(Pitch) * 100);
    const auto otherAt = [&](int x, int y) { return other[std::size_t(y) * Pitch + std::size_t(x)]; };
    // The two targets fall behind each other. In the third frame the picture still shows the
    // square at 30, though the last paint, on the other pixels, had it at 55. In the last frame
    // the scene is unchanged since the frame before, yet the picture still shows 70.5 and must be
    // repainted.
    const struct {
        bool onOther;
        float x;
    } frames[] = {{false, 30}, {true, 55}, {false, 70.5f}, {true, 20}, {true, 24.5f}, {false, 24.5f}};
    SoftwareCanvas kept;
    for (std::size_t i = 0; i < std::size(frames); ++i) {
        SCOPED_TRACE(i);
        square.Object().SetPosition({frames[i].x, 30, 0});
        RunFrames();
        const DrawList& list = Rendering::Current().Compose();
        SoftwareCanvas whole;
        whole.Paint(list);
        if (frames[i].onOther)
            kept.PaintOn(list, {other.data(), Pitch}, i == 1);
        else
            kept.Paint(list);
        int differing = 0;
        // Compares 100 pixels of each row; the seven beyond them in `other` are not part of the
        // picture.
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x)
                differing += (frames[i].onOther ? otherAt(x, y) : kept.Picture().At(x, y)) != whole.Picture().At(x, y);
        EXPECT_EQ(differing, 0);
    }
}

/// A canvas whose frame can fail partway, as it would if the painting of a band failed: the rows from `top` to
/// `bottom`, excluded, keep what they held (the bands not yet painted below the failing one, or one band of a helping
/// thread) and the others hold the new frame, and the canvas stops short of taking it as shown, on a texture whose
/// pixels cannot be made.
class FailingPartway : public SoftwareCanvas {
public:
    /// On the canvas's own picture unless `other`.
    void FailPaint(const DrawList& list, std::optional<Target> other, int top, int bottom) {
        const int width = list.Width(), height = list.Height();
        // Copied before painting, because Paint overwrites the picture. On other pixels the rows
        // are saved straight from the target instead.
        const Image before = other ? Image() : Picture();
        std::vector<Pixel> kept;
        // The rows are packed without the gap at the end of each, so `kept` is indexed by the
        // width further down and not by the target's row length.
        if (other)
            for (int y = top; y < bottom; ++y)
                kept.insert(kept.end(), &other->At(0, y), &other->At(0, y) + width);
        else if (before.width == width && before.height == height)
            kept.assign(before.pixels.begin() + std::ptrdiff_t(top) * width,
                        before.pixels.begin() + std::ptrdiff_t(bottom) * width);
        if (other)
            PaintOn(list, *other, false);
        else
            Paint(list);
        // The painted picture, written in place as the failure would have left it.
        const Target target = other ? *other : Target{const_cast<Pixel*>(Picture().pixels.data()), width};
        // Puts the old rows back into the finished new frame. With 48 to 100, rows 0 to 47 show
        // the new frame and 48 to 99 the old one. If the picture had another size before, there
        // are no old rows and they are cleared.
        for (int y = top; y < bottom; ++y)
            for (int x = 0; x < width; ++x)
                target.At(x, y) =
                    kept.empty() ? Pixel(0) : kept[std::size_t(y - top) * std::size_t(width) + std::size_t(x)];

        // A second paint that really throws, so that the canvas goes through its own handling of a
        // failure. It keeps the size and background of the real list, and its one texture throws
        // when its pixels are asked for.
        DrawList failing;
        failing.Reset(width, height);
        failing.background = list.background;
        failing.Add(Texture::Deferred(1, 1, []() -> Image { throw std::runtime_error("a band"); }), {0, 0, 1, 1},
                    {0, 0, 1, 1});
        EXPECT_THROW(other ? PaintOn(failing, *other, false) : Paint(failing), std::runtime_error);
    }
};

TEST_F(RenderTest, AfterAFailedPaintEachFrameIsThePicturePaintedWhole) {
    Image noise(16, 16);
    for (std::size_t i = 0; i < noise.pixels.size(); ++i)
        noise.pixels[i] = Pixel(i * 2654435761u) | 0xff000000;
    Place(Sprite::FromTexture(Texture::FromImage(noise), 0.37f), {40, 40, 1});
    SpriteRenderer& square = Place(Square(Blue), {30, 30, 0});
    SpriteRenderer& low = Place(Square(Green), {70, 8, 0});
    SpriteRenderer& veil =
        Place(Sprite::FromTexture(Texture::FromImage(Image(10, 10, 0x80204060)), 0.09f), {50, 50, -3});
    SpriteRenderer& above = Place(Square(White), {60, 60, -4});
    veil.SetEnabled(false);
    // Its pixels fail the first time they are asked for, as the frame is prepared.
    bool pixelsFail = true;
    SpriteRenderer& late = Place(Sprite::FromTexture(Texture::Deferred(8, 8,
                                                                       [&] {
                                                                           // The exchange returns the old value and clears the
                                                                           // flag in one step, so the first request throws and
                                                                           // later ones get the red image.
                                                                           if (std::exchange(pixelsFail, false))
                                                                               throw std::runtime_error("pixels");
                                                                           return Image(8, 8, Red);
                                                                       })),
                                 {80, 80, -1});
    // Kept off until the step that changes the size; drawn sooner, it would use up its one failure
    // in the wrong frame.
    late.SetEnabled(false);

    FailingPartway kept;
    constexpr int Pitch = 100 + 7;
    std::vector<Pixel> other(std::size_t(Pitch) * 100);

    /// The rows that a failed frame leaves as they were; none for a frame that does not fail partway.
    struct Rows {
        int top, bottom;
    };
    // Rows count from the top of the picture. An empty range marks a frame that is painted in the
    // ordinary way and compared.
    constexpr Rows None{0, 0}, All{0, 100};
    const struct {
        const char* name;
        std::function<void()> change;
        Rows failing;
        bool onOther;
    } frames[] = {
        {"first", [] {}, None, false},
        // Little is repainted, on the caller alone, band by band from the top.
        {"moved, failing in the first band",
         [&] {
             square.Object().SetPosition({34, 30, 0});
         },
         All, false},
        {"nothing", [] {}, None, false},
        {"moved, failing in a middle band",
         [&] {
             // The square now covers y from 34 to 54, which is rows 46 to 65. The failure at row
             // 48 leaves its top two rows at the new place and the rest of the picture with the
             // square where it was.
             square.Object().SetPosition({30.5f, 44, 0});
         },
         {48, 100},
         false},
        {"moved below it",
         [&] {
             // The green square is nowhere near the blue one, so a canvas that repainted just this
             // move would leave the torn square of the failed frame standing.
             low.Object().SetPosition({72, 8, 0});
         },
         None, false},
        // All is repainted, shared among threads.
        {"a veil, failing in the last band", [&] { veil.SetEnabled(true); }, {96, 100}, false},
        {"nothing beneath the veil", [] {}, None, false},
        {"moved beneath the veil, failing in a middle band",
         [&] {
             square.Object().SetPosition({20, 40, 0});
         },
         {56, 100},
         false},
        {"moved above the veil",
         [&] {
             above.Object().SetPosition({62, 60, -4});
         },
         None, false},
        {"the veil gone, failing in a helper's band", [&] { veil.SetEnabled(false); }, {40, 48}, false},
        {"nothing without the veil", [] {}, None, false},
        {"on other pixels", [] {}, None, true},
        {"moved on other pixels, failing in a middle band",
         [&] {
             // The square covers rows 40 to 59 here, so a failure at row 48 cuts it in two, this
             // time in the pixels the caller holds.
             square.Object().SetPosition({50, 50, 0});
         },
         {48, 100},
         true},
        {"nothing on other pixels", [] {}, None, true},
        {"back on the picture", [] {}, None, false},
        {"a new size and a texture whose pixels fail",
         [&] {
             // The old picture has the wrong size, and the paint of the new one throws while its
             // texture is prepared. The next frame must paint all of it although the scene has not
             // changed since.
             Screen::SetSize(90, 70);
             late.SetEnabled(true);
         },
         None, false},
        {"nothing at the new size", [] {}, None, false},
        {"the background, failing in the first band",
         [&] { camera->backgroundColor = Color::Hex(0x336699); },
         {0, 70},
         false},
        {"moved once more",
         [&] {
             square.Object().SetPosition({52, 50, 0});
         },
         None, false},
    };
    for (const auto& frame : frames) {
        SCOPED_TRACE(frame.name);
        frame.change();
        RunFrames();
        const DrawList& list = Rendering::Current().Compose();
        const std::optional<SoftwareCanvas::Target> on =
            frame.onOther ? std::optional<SoftwareCanvas::Target>({other.data(), Pitch}) : std::nullopt;
        // A frame that failed is a mixture of old and new and is not compared. What counts is that
        // the next ordinary frame comes out whole.
        if (frame.failing.bottom > frame.failing.top) {
            kept.FailPaint(list, on, frame.failing.top, frame.failing.bottom);
            continue;
        }
        const auto paint = [&] {
            if (on)
                kept.PaintOn(list, *on, false);
            else
                kept.Paint(list);
        };
        // Asked before painting, since the paint itself clears `pixelsFail`. It holds for one
        // frame, the first in which the late sprite is shown.
        if (late.IsEnabled() && pixelsFail) {
            EXPECT_THROW(paint(), std::runtime_error);
            continue;
        }
        paint();
        SoftwareCanvas whole;
        whole.Paint(list);
        int differing = 0;
        for (int y = 0; y < list.Height(); ++y)
            for (int x = 0; x < list.Width(); ++x)
                differing += (frame.onOther ? other[std::size_t(y) * Pitch + std::size_t(x)]
                                            : kept.Picture().At(x, y)) != whole.Picture().At(x, y);
        EXPECT_EQ(differing, 0);
    }
}

TEST_F(RenderTest, ATextureWhoseCopyFailedIsCopiedWholeWhenNextDrawn) {
    /// Fails to take the second copy it is given, once.
    struct FailingCanvas : SoftwareCanvas {
        std::unique_ptr<CanvasTexture> Adopt(const Image& image, bool pointFiltered) override {
            // The count goes on after the throw, so the second copy fails and every later one is
            // taken.
            if (++adopted == 2)
                throw std::runtime_error("no room");
            return SoftwareCanvas::Adopt(image, pointFiltered);
        }
        int adopted = 0;
    } canvas;
    int painted = 0;
    const auto texture = Texture::Deferred(8, 8, [&] {
        ++painted;
        return Image(8, 8, Red);
    });
    texture->hasReducedCopies = true;
    // Level 2 of an 8 x 8 texture is 2 x 2, two halvings down. The failure on the second copy
    // strikes after one has been taken, so the texture must not pass for complete.
    EXPECT_THROW(texture->On(canvas, 2), std::runtime_error);
    // Every level, made again from the pixels asked for again.
    EXPECT_EQ(texture->On(canvas, 2).Read({0, 0, 2, 2}).At(1, 1), Red);
    EXPECT_EQ(texture->On(canvas, 0).Read({0, 0, 8, 8}).At(7, 7), Red);
    // Once for the attempt that failed and once for the one that worked; the look at level 0 finds
    // its copy already there.
    EXPECT_EQ(painted, 2);
}

TEST_F(RenderTest, FineDetailAveragesOutAtFarZoom) {
    // The width of 64 is a multiple of four, so every fourth pixel lines up from row to row into
    // upright white lines.
    Image stripes(64, 64, Black);
    for (std::size_t i = 0; i < stripes.pixels.size(); i += 4)
        stripes.pixels[i] = White;
    const auto texture = Texture::FromImage(stripes);
    texture->hasReducedCopies = true;
    Place(Sprite::FromTexture(texture), {50, 50});
    // The view is now 400 units high on 100 rows, so a pixel spans four texels, one of them white:
    // 0.25. Picking a single texel would give 0 or 1.
    camera->orthographicSize = 200;
    EXPECT_NEAR(ToColor(Seen(50, 50)).r, 0.25, 0.01);
}

TEST_F(RenderTest, SlicesKeepTheirBorderLeaveNoSeamAndAreClipped) {
    Image frame(12, 12, Red);
    for (int y = 4; y < 8; ++y)
        std::fill_n(&frame.At(4, y), 4, Blue);
    const Sprite sprite({"", Texture::FromImage(frame), {0, 0, 12, 12}, {}, 1, {4, 4, 4, 4}});
    Rendering::Current().ScreenPass.Add([&](DrawList& list) {
        // The two clips work together and leave 60 x 70 pixels.
        list.PushClip({0, 0, 60, 100});
        list.PushClip({0, 0, 100, 70});
        list.AddSliced(sprite, {10.5f, 10.3f, 80, 80});
    });

    const Image shot = TakeScreenshot();
    // The picture starts at pixel 10 both ways, so columns 10 to 59 and rows 10 to 69 are covered.
    // A seam between two slices would show as black and lower the count.
    EXPECT_EQ(std::ranges::count_if(shot.pixels, [](Pixel pixel) { return pixel != Black; }), 50 * 60);
    // The border stays four pixels wide, from 10.5 to 14.5, so x = 16 is already in the blue
    // middle. Stretched as a whole, the border would be about 27 wide and both points red.
    EXPECT_EQ(Seen(12, 50), Red);
    EXPECT_EQ(Seen(16, 50), Blue);
}

TEST_F(RenderTest, TheOverlayShowsUploadedCellsOnTheirDiamonds) {
    SceneObject& grid = SceneObject::Create("Grid");
    grid.SetPosition({50, 100});
    auto& overlay = grid.AddComponent<CellOverlay>();
    overlay.cellSize = {40, 20};
    overlay.colors = Texture::Blank(3, 3);
    overlay.colors->SetPixel(2, 1, Color::Hex(0x00ff00));
    // A pixel that has been set but not uploaded must not show yet.
    EXPECT_EQ(Seen(70, 60), Black);

    overlay.colors->Upload();
    EXPECT_GT(ToColor(Seen(70, 60)).g, 0.5);
    // The point mirrored about the grid's x of 50 would be lit if the two cell coordinates were
    // swapped. The next one is 16 right and 8 up from (70, 60): 16/20 + 8/10 is 1.6, more than 1,
    // so it is outside a 40 x 20 diamond around that point though inside its bounding rectangle.
    EXPECT_EQ(Seen(30, 60), Black);
    EXPECT_EQ(Seen(86, 68), Black);
}

TEST_F(RenderTest, PicturesFromOutsideAreCheckedBeforeTheyAreDecoded) {
    // Goes through a file because the image is saved to a path, and hands back the bytes of that
    // file.
    const auto encode = [&](const Image& image) {
        image.SavePng(folder.Path() / "picture.png");
        return (std::stringstream() << std::ifstream(folder.Path() / "picture.png").rdbuf()).str();
    };
    const std::string png = encode(Image(3, 2, 0x80123456));
    EXPECT_EQ(Image::Decode(png).value().At(2, 1), 0x80123456u);

    // Cut to 40 bytes, the PNG keeps its signature and size header, which take 33, but not its
    // pixels. The wide image is a valid PNG just one pixel over the limit.
    for (const std::string& bytes : {std::string(), std::string("<html>"), png.substr(0, 40),
                                     encode(Image(Image::LargestSide + 1, 1)), std::string("\xff\xd8\xff")})
        EXPECT_EQ(Texture::FromBytes(bytes), nullptr);
}

TEST_F(RenderTest, ThePointQueryFollowsShapeTransformAndActivation) {
    SceneObject& object = SceneObject::Create("Mirrored");
    object.SetPosition({100, 0});
    object.SetLocalScale({-2, 1});
    auto& triangle = object.AddComponent<PolygonCollider2D>(std::vector<Vector2>{{0, 0}, {10, 0}, {0, 10}});
    auto& box = SceneObject::Create("Box").AddComponent<BoxCollider2D>(Rect{80, 0, 15, 10});

    using Hits = std::vector<Collider2D*>;
    // The scale of -2 puts the corners at (100, 0), (80, 0) and (100, 10). The point (90, 2) is
    // (5, 2) in the triangle's own terms, and 5 + 2 is below 10, so inside; (82, 8) is (9, 8),
    // which is outside.
    EXPECT_EQ(Collider2D::OverlapPointAll({90, 2}), (Hits{&triangle, &box}));
    EXPECT_EQ(Collider2D::OverlapPointAll({82, 8}), Hits{&box});
    // The two colliders leave the query by different ways: one is disabled, the other goes with
    // its object once a frame has run.
    box.SetEnabled(false);
    object.Destroy();
    RunFrames();
    EXPECT_EQ(Collider2D::OverlapPointAll({90, 2}), Hits{});
}

TEST_F(RenderTest, AClipPlaysItsFramesAndCurvesAndEndsOnce) {
    AnimationClip clip;
    clip.frames = {Square(Red), Square(Blue)};
    clip.framesPerSecond = 2;
    clip.x = AnimationCurve::EaseInOut(0, 0, 1, 32);
    clip.y = AnimationCurve::Linear(0, 0, 1, 32);
    SpriteRenderer& renderer = Place({}, {});
    int ends = 0;
    renderer.Object().AddComponent<Animation>(clip).Finished.Add([&] { ++ends; });

    // A quarter of the way the eased curve is at 3 * 0.0625 - 2 * 0.015625, about 0.156, and 32
    // times that is 5; the straight one is at 8. The first picture lasts half a second.
    RunSeconds(0.25);
    EXPECT_EQ(renderer.GetSprite(), clip.frames[0]);
    EXPECT_NEAR(renderer.Object().Position().x, 5, 0.01);
    EXPECT_NEAR(renderer.Object().Position().y, 8, 0.01);
    // Runs well past the clip's one second: the last picture and the end of both curves stay, and
    // the end is not reported again.
    RunSeconds(2);
    EXPECT_EQ(renderer.GetSprite(), clip.frames[1]);
    EXPECT_EQ(renderer.Object().Position(), Vector3(32, 32));
    EXPECT_EQ(ends, 1);
}

} // namespace
} // namespace Vantor
