/*
 * Checks tilers, a particle emitter and a parallax layer by building small scenes, running frames
 * and comparing the resulting positions with numbers worked out by hand. Objects get their
 * settings before the first frame runs, and results are read from the children that appear under
 * them. Tiler tests go from a helper that adds a pictured tiler to one that runs frames and
 * collects its clones. Emitter tests share one setup with a fixed speed and box, so that crossing
 * times can be calculated.
 */
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "support/EngineTest.h"
#include "world/decoration/BeachTiler.h"
#include "world/decoration/LinearParticles.h"
#include "world/decoration/Parallax.h"
#include "world/decoration/SpriteTiler.h"
#include "world/decoration/WaterTiler.h"
#include "world/grid/IsometricIsland.h"

#include <map>

using namespace KestrelEngine;

namespace {

using Places = std::map<std::string, std::pair<float, float>>;

// Gives the object a sprite of 100 by 50. The sprite tiler's expected steps and the particles'
// extra travel beyond the box both follow from this size.
void AddPicture(SceneObject& object) {
    object.AddComponent<SpriteRenderer>(Sprite::FromTexture(Texture::Blank(100, 50)));
}

class DecorationTest : public Testing::EngineTest {
protected:
    template <class SomeTiler>
    SomeTiler& AddTiler(int tilesX) {
        SceneObject& object = SceneObject::Create("T");
        AddPicture(object);
        auto& tiler = object.AddComponent<SomeTiler>();
        tiler.tilesX = tilesX;
        return tiler;
    }

    // Runs two frames, then maps each child's name to its place. The map makes the order of the
    // children irrelevant, but two clones of the same name would show up as one entry.
    Places ClonesOf(const Tiler& tiler) {
        RunFrames(2);
        Places places;
        for (const SceneObject* clone : tiler.Object().Children())
            places[clone->name] = {clone->Position().x, clone->Position().y};
        return places;
    }

    // Minimum and maximum speed are equal, so travel time does not vary between particles. Tests
    // change the remaining fields on the returned reference before they run a frame.
    LinearParticles& AddEmitter(LinearParticles::SpawnMethod method, int count) {
        auto& emitter = SceneObject::Create("Emitter").AddComponent<LinearParticles>();
        emitter.templates = {{"A", AddPicture}, {"B", AddPicture}, {"C", AddPicture}};
        emitter.spawnMethod = method;
        emitter.initialParticleCount = count;
        emitter.bounds = {{}, {1000, 400}};
        emitter.minSpeed = emitter.maxSpeed = 600;
        return emitter;
    }
};

TEST_F(DecorationTest, EachTilerLaysItsOwnPattern) {
    auto& sprites = AddTiler<SpriteTiler>(3);
    sprites.tilesY = 2;
    // The original stands at (0, 0) and counts as a tile, so three by two tiles give five clones.
    EXPECT_EQ(ClonesOf(sprites), (Places{{"T (1, 0)", {100, 0}},
                                         {"T (2, 0)", {200, 0}},
                                         {"T (0, 1)", {0, 50}},
                                         {"T (1, 1)", {100, 50}},
                                         {"T (2, 1)", {200, 50}}}));

    auto& water = AddTiler<WaterTiler>(3);
    water.tilesY = 2;
    // A step in x adds (580, -279) and a step in y adds (0, 580), so (2, 1) lies at (1160, 580 -
    // 558) = (1160, 22). No clone is expected for (2, 0).
    EXPECT_EQ(
        ClonesOf(water),
        (Places{
            {"T (1, 0)", {580, -279}}, {"T (0, 1)", {0, 580}}, {"T (1, 1)", {580, 301}}, {"T (2, 1)", {1160, 22}}}));

    auto& beach = AddTiler<BeachTiler>(3);
    beach.reverseX = beach.reverseY = true;
    beach.Object().SetPosition({10, 20});
    // Both directions are reversed, so each step adds (-580, -290) to the original's place: 10 -
    // 580 = -570 and 20 - 290 = -270.
    EXPECT_EQ(ClonesOf(beach), (Places{{"T (1)", {-570, -270}}, {"T (2)", {-1150, -560}}}));
}

TEST_F(DecorationTest, ATilerWithoutTilesOrSpriteMakesNoClone) {
    auto& noRows = AddTiler<SpriteTiler>(2);
    noRows.tilesY = 0;
    EXPECT_TRUE(ClonesOf(noRows).empty());
    // The helper ran two frames, yet the message is expected once.
    EXPECT_EQ(TakeLogged("Number of tiles must be at least 1 (tilesY)"), 1);

    auto& blank = AddTiler<BeachTiler>(2);
    blank.Object().GetComponent<SpriteRenderer>()->SetSprite(nullptr);
    EXPECT_TRUE(ClonesOf(blank).empty());
    EXPECT_EQ(TakeLogged("has no sprite"), 1);
}

TEST_F(DecorationTest, ReusedParticlesEnterAgainAtTheUpstreamEdge) {
    auto& emitter = AddEmitter(LinearParticles::SpawnMethod::Reuse, 4);
    emitter.templateChoice = LinearParticles::TemplateChoice::Cycle;
    RunFrames();
    std::string names;
    for (const auto& particle : emitter.Particles())
        names += particle.sceneObject->name;
    // Four particles drawn in turn from three templates begin again at the first.
    EXPECT_EQ(names, "ABCA");

    const SceneObject& first = *emitter.Particles().front().sceneObject;
    // Follows the particle to the right until a frame leaves it no farther right than before,
    // which means that it has gone back to the start. The initial -1000 lies left of the box, so
    // the loop is entered.
    for (float before = -1000; first.Position().x > before; RunFrames())
        before = first.Position().x;
    // The left edge is at -500, and half a sprite more gives -550, where the picture is just
    // outside the box.
    EXPECT_NEAR(first.Position().x, -549.5f, 0.51f);
    EXPECT_EQ(emitter.Object().ChildCount(), 4u);
}

TEST_F(DecorationTest, DelayedParticlesAreMadeInTurnAndDestroyedWhenTheyLeave) {
    auto& emitter = AddEmitter(LinearParticles::SpawnMethod::Delayed, 0);
    // A crossing takes 1100 / 600 s.
    for (const auto& [seconds, alive] : {std::pair{0.9, 0u}, {0.6, 1u}, {1.0, 2u}, {0.45, 1u}}) {
        // The steps add up to 0.9, 1.5, 2.5 and 2.95 s. A particle made at 1.0 s, for example,
        // would leave after about 2.83 s, which is why the count falls again at the end.
        RunSeconds(seconds);
        EXPECT_EQ(emitter.Object().ChildCount(), alive);
    }
}

TEST_F(DecorationTest, NoSpeedBoxDelayOrTemplateNeverStallsTheFrame) {
    const std::function<void(LinearParticles&)> faults[] = {
        [](LinearParticles& emitter) { emitter.direction = {}; },
        [](LinearParticles& emitter) { emitter.minSpeed = emitter.maxSpeed = 0; },
        [](LinearParticles& emitter) { emitter.bounds = {}; },
        [](LinearParticles& emitter) { emitter.templates.clear(); },
    };
    // Emitters from earlier turns stay in the scene and keep running beside the new one.
    for (const auto& fault : faults) {
        auto& emitter = AddEmitter(LinearParticles::SpawnMethod::Delayed, 0);
        emitter.minDelay = emitter.maxDelay = 0;
        fault(emitter);
        RunFrames(3);
        // Even without a delay one particle is made per frame, so three frames give three.
        EXPECT_EQ(emitter.Particles().size(), emitter.templates.empty() ? 0u : 3u);
        // A position that is not a number fails this comparison too, so a division by a zero
        // direction or speed would be noticed.
        for (const auto& particle : emitter.Particles())
            EXPECT_LT(particle.sceneObject->Position().Length(), 1000);
    }
}

TEST_F(DecorationTest, AParallaxLayerFollowsTheCameraInPart) {
    Screen::SetSize(800, 400);
    const Template recipe("Island", [](SceneObject& object) {
        auto& root = object.AddComponent<IsometricIsland>();
        root.islandBounds = {{}, {2000, 600, 10}};
        root.islandCamera = &object.CreateChild("Camera", {100, 40}).AddComponent<Camera>();
        root.islandCamera->orthographicSize = 500;
    });
    SceneObject& island = recipe.Instantiate();
    auto& layer = island.CreateChild("Layer", {7, 9, 3}).AddComponent<Parallax>();
    layer.speed = {0.5f, 0.5f};
    RunFrames(2);
    // The offset is half the distance between the camera and half the island's size, added to the
    // layer's starting place: 7 - 450 = -443 and 9 - 130 = -121. The depth stays 3.
    EXPECT_EQ(layer.Object().Position(), Vector3(7 + (100 - 1000) / 2, 9 + (40 - 300) / 2, 3));

    // The view's half height counts only up to the island's.
    layer.pivot = {0, 1};
    RunFrames();
    // The half height of 500 is cut to 300, and the screen's ratio of 2 makes that a half width of
    // 600. The new offset again starts from (7, 9), not from the place reached before.
    EXPECT_EQ(layer.Object().Position(), Vector3(7 + (100 - 600) / 2, 9 + (40 + 300 - 600) / 2, 3));
}

} // namespace
