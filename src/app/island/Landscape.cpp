#include "app/island/Landscape.h"

#include "engine/base/Random.h"
#include "engine/render/Animation.h"
#include "world/decoration/BeachTiler.h"
#include "world/decoration/Ground.h"
#include "world/decoration/LinearParticles.h"
#include "world/decoration/Parallax.h"
#include "world/decoration/SpriteTiler.h"
#include "world/decoration/WaterTiler.h"
#include "world/grid/IsometricGrid.h"

namespace MTR {
namespace {

// The grid draws between 0 and -2.
constexpr float GroundDepth = 5, WaveDepth = 4, BoatDepth = 3;
constexpr float CloudShadowDepth = -2.1f, GullDepth = -2.2f, CloudDepth = -2.3f;

// Wider than the camera can see, so that nothing is seen to appear.
constexpr float LaneWidth = 11000;
// Open water all the way across, beyond the far and the near coast.
constexpr float FarLane = -200, NearLane = -4860;
constexpr Rect OverTheIsland{-LaneWidth / 2, -5400, LaneWidth, 5800};

/// Each runs at a pace of its own, so that neighbours fall out of step.
void Loop(SceneObject& object, AnimationClip clip) {
    clip.loops = true;
    object.AddComponent<Animation>(std::move(clip)).speed = Random::Range(0.75f, 1.25f);
}

void Twinkle(SceneObject& object) {
    Loop(object, {.alpha = AnimationCurve({{0, 0.05f}, {2, 0.55f}, {4.5, 0.05f}})});
}

void AddFloating(SceneObject& parent, const char* sprite) {
    SceneObject& hull = parent.CreateChild("Hull");
    hull.AddComponent<SpriteRenderer>(Sprite::Named(sprite));
    Loop(hull, {.y = AnimationCurve({{0, -1.5f}, {1.6, 1.5f}, {3.2, -1.5f}})});
}

template <class SomeTiler>
SomeTiler& AddWaves(SceneObject& sea, const char* sprite, Vector2 start, int tilesX) {
    SceneObject& waves = sea.CreateChild("Waves", {start, WaveDepth});
    waves.AddComponent<SpriteRenderer>(Sprite::Named(sprite));
    Twinkle(waves);
    auto& tiler = waves.AddComponent<SomeTiler>();
    tiler.tilesX = tilesX;
    tiler.doNotCopyScripts = false;
    tiler.addScripts = Twinkle;
    return tiler;
}

/// Along the four coasts and in the four corners of the view.
void AddWaves(SceneObject& sea) {
    for (const float side : {1.f, -1.f}) {
        for (const Vector2 start : {Vector2{600 * side, 100}, Vector2{-5300 * side, -2800}})
            AddWaves<BeachTiler>(sea, "sea/glint", start, 9).reverseX = side < 0;
        for (const float y : {-700.f, -5100.f}) {
            auto& corner = AddWaves<WaterTiler>(sea, "sea/glint", {3000 * side, y}, 4);
            corner.tilesY = 3;
            corner.reverseX = side < 0;
        }
    }
    for (const float y : {FarLane - 120, NearLane + 140})
        AddWaves<SpriteTiler>(sea, "sea/swell", {-2250, y}, 10);
}

void AddMoorings(SceneObject& sea) {
    struct Mooring {
        const char* sprite;
        float u, v;
    };
    constexpr Mooring Moorings[] = {
        {"sea/buoy", 47.5f, 91},       {"sea/buoy", 40.3f, 100},        {"sea/sailing_boat", 48.5f, 99},
        {"sea/sailing_boat", 103, 45}, {"sea/sailing_boat", -3.5f, 24},
    };
    for (const auto& [sprite, u, v] : Moorings)
        AddFloating(sea.CreateChild("Mooring", {GroundPatch::PositionOf(u, v), BoatDepth}), sprite);
}

struct Drift {
    const char* name;
    std::vector<Template> templates;
    int count;
    Rect area;
    float depth;
    Vector2 direction;
    float speed;
    float scale = 1;
};

LinearParticles& AddDrift(SceneObject& parent, const Drift& drift) {
    auto& particles = parent.CreateChild(drift.name).AddComponent<LinearParticles>();
    particles.templates = drift.templates;
    particles.templateChoice = LinearParticles::TemplateChoice::Cycle;
    particles.spawnMethod = LinearParticles::SpawnMethod::Reuse;
    particles.initialParticleCount = drift.count;
    particles.bounds = {{drift.area.Center(), drift.depth}, drift.area.Size()};
    particles.direction = drift.direction;
    particles.minSpeed = 0.8f * drift.speed;
    particles.maxSpeed = 1.2f * drift.speed;
    particles.minScale = 0.8f * drift.scale;
    particles.maxScale = 1.2f * drift.scale;
    return particles;
}

/// At whole pixels, as all that drifts slowly is: painted again when it has moved a whole pixel, not in every frame.
Template Picture(const char* sprite, float opacity = 1) {
    return {sprite, [=](SceneObject& object) {
                auto& renderer = object.AddComponent<SpriteRenderer>(Sprite::Named(sprite));
                renderer.color.a = opacity;
                renderer.snapsToPixels = true;
            }};
}

Template Gull(bool fliesLeft) {
    return {"Gull", [=](SceneObject& object) {
                const Sprite up = Sprite::Named("sky/gull_1"), level = Sprite::Named("sky/gull_2"),
                             down = Sprite::Named("sky/gull_3");
                auto& renderer = object.AddComponent<SpriteRenderer>(level);
                renderer.SetFlip(fliesLeft, false);
                renderer.snapsToPixels = true;
                AnimationClip flight{.frames = {up, level, down, level, up, level, down}, .framesPerSecond = 8};
                flight.frames.resize(20, level); // and then it glides
                Loop(object, std::move(flight));
            }};
}

Rect Lane(float y, float height = 0) {
    return {-LaneWidth / 2, y - height / 2, LaneWidth, height};
}

void AddShipping(SceneObject& sea) {
    const Template steamer = Picture("sea/steamer"), yacht = Picture("sea/sailing_boat");
    for (const float y : {FarLane, NearLane}) {
        AddDrift(sea, {"Steamers", {steamer}, 1, Lane(y + 60), BoatDepth + 0.5f, {-1, 0}, 36, 1.2f});
        AddDrift(sea, {"Yachts", {yacht}, 2, Lane(y - 60), BoatDepth, {1, 0}, 22});
    }
}

void AddSky(SceneObject& sky) {
    // A shadow is large and slow: at whole pixels it is painted again a few times a second, not in every frame.
    const std::vector shadows{Picture("sky/cloud_shadow_1"), Picture("sky/cloud_shadow_2")};
    AddDrift(sky, {"Cloud shadows", shadows, 7, OverTheIsland, CloudShadowDepth, {1, 0}, 20, 10});
    for (const float side : {1.f, -1.f})
        AddDrift(sky, {"Gulls", {Gull(side < 0)}, 9, OverTheIsland, GullDepth, {side, -0.4f}, 75}).angleVariation = 24;

    // The clouds themselves keep to the sea, where they hide nothing of the city.
    SceneObject& layer = sky.CreateChild("Clouds");
    layer.AddComponent<Parallax>().speed = {1.1f, 1};
    const std::vector clouds{Picture("sky/cloud_1", 0.9f), Picture("sky/cloud_2", 0.9f)};
    for (const float y : {FarLane + 200, NearLane - 330}) {
        Rect lane = Lane(y, 240);
        // The layer itself shifts sideways by up to this much.
        constexpr float Slack = 1100;
        lane.x -= Slack;
        lane.width += 2 * Slack;
        AddDrift(layer, {"Cloud bank", clouds, 6, lane, CloudDepth, {1, 0}, 14, 1.7f});
    }
}

} // namespace

void AddLandscape(IsometricGrid& grid) {
    SceneObject& landscape = grid.Object().CreateChild("Landscape");
    // The grid's object owns the ground, so the grid outlives it.
    const auto isUnlocked = [&grid](int u, int v) { return grid.Item(u, v).Unlocked(); };
    const auto landVersion = [&grid] { return grid.UnlockChanges(); };
    landscape.CreateChild("Ground", {0, 0, GroundDepth})
        .AddComponent<Ground>(grid.sizeU, grid.sizeV, isUnlocked, landVersion);
    SceneObject& sea = landscape.CreateChild("Sea");
    AddWaves(sea);
    AddMoorings(sea);
    AddShipping(sea);
    AddSky(landscape.CreateChild("Sky"));
}

} // namespace MTR
