/*
 * Creates the audio manager and gives the island's `IconManager` what it shows: a world-space
 * root, one template each for plings and balloons, and a picture for each of their types. The
 * templates pair a name with a build function that assembles the object and wires its parts into a
 * `Pling` or an `Icon`. The picture tables are matched to their enums by position alone.
 */
#include "app/island/Feedback.h"

#include "app/screens/Kit.h"
#include "engine/render/Collider2D.h"
#include "engine/widgets/Tween.h"
#include "engine/widgets/WidgetRoot.h"
#include "life/plings/Icon.h"
#include "life/plings/IconManager.h"
#include "life/plings/Pling.h"
#include "life/settings/MTRAudioManager.h"
#include "world/input/Clickable.h"

namespace MTR {
namespace {

/// In the order of `PlingType`.
constexpr const char* PlingNames[] = {"Cash_Green", "Cash_Red", "XP", "Smiley", "Gift", "Gold"};

/// In the order of `SpeechBaloonType`.
constexpr const char* BalloonNames[] = {
    "Gift",           "Smile",        "Walk",          "Boat",       "Car",
    "Upgrade",        "Community",    "Residential",   "Unemployed", "FiredepartmentWanted",
    "HospitalWanted", "PoliceWanted", "Education",     "Cash",       "XP",
    "GoldSale",       "CashSale",     "ExpansionsSale"};

void AddAudio() {
    SceneObject& object = SceneObject::Create("AudioManager");
    auto& manager = object.AddComponent<MTRAudioManager>();
    manager.audio = object.AddComponent<AudioSource>();
    // The source must be assigned before this line, which reaches it through the manager. It holds
    // the music, while the applause stays in a field of its own and does not replace that clip.
    manager.audio->clip = AudioClip("music");
    manager._applause = AudioClip("applause");
}

void BuildPling(SceneObject& object) {
    object.AddComponent<PanelWidget>();
    object.AddComponent<AlphaTween>(1.f, 0.f, 1.f, Ease::In);

    auto& pling = object.AddComponent<Pling>();
    SceneObject& row = Kit::Row(object, "Reward", {}, 12);
    // Large enough to be read from far out, and the XP still fits below.
    pling.Sprite = Kit::Picture(row, "Icon", "", {}, {});
    pling.Sprite->Object().SetLocalScale({1.35f, 1.35f});
    pling.Value = Kit::SnugLabel(row, "Value", Kit::Text::Outlined(36), {440, 60});
    pling.PlingSound = AudioClip("pling");
}

AnimationClip Scaling(std::vector<AnimationCurve::Key> keys) {
    AnimationClip clip;
    // One curve drives both axes, so the picture keeps its proportions while it grows and shrinks.
    clip.scaleX = clip.scaleY = AnimationCurve(std::move(keys));
    return clip;
}

void BuildBalloon(SceneObject& object) {
    // The tail ends at about the height of a car's roof.
    constexpr Vector3 Tip{0, 18};
    // Larger than the picture, because it is a moving target.
    constexpr Rect TapArea{-38, 10, 76, 80};

    SceneObject& picture = object.CreateChild("Balloon", Tip);
    // The animation sits on the child, so scaling it changes the picture but not the tap area,
    // which belongs to the parent. It must not start by itself, as the balloon has two clips, one
    // for each direction.
    picture.AddComponent<Animation>().playAutomatically = false;
    object.AddComponent<BoxCollider2D>(TapArea);

    auto& icon = object.AddComponent<Icon>();
    icon.SpriteRenderer = picture.AddComponent<SpriteRenderer>();
    icon.ClickHandler = object.AddComponent<Clickable>();
    // The keys are pairs of time and scale: the picture grows from 0 past its full size to 1.15 at
    // 0.2, then settles at 1 at 0.32.
    icon.BalloonPopIn = Scaling({{0, 0}, {0.2, 1.15f}, {0.32, 1}});
    icon.BalloonPopOut = Scaling({{0, 1}, {0.08, 1.15f}, {0.25, 0}});
}

} // namespace

void AddFeedback(SceneObject& island) {
    AddAudio();

    auto& icons = island.AddComponent<IconManager>();
    icons.UI3D = SceneObject::Create("UI3D").AddComponent<WidgetRoot>(WidgetRoot::Space::World).Object();
    icons.PlingTemplate = Template("Pling", BuildPling);
    icons.MissionTemplate = Template("MissionBalloon", BuildBalloon);
    // The list's size before each push is the next enum value: "Cash_Green" gets 0 and "Cash_Red"
    // gets 1. A name inserted in the middle of the table shifts all those after it, so the enum
    // must change with it.
    for (const std::string name : PlingNames)
        icons.Plings.push_back({PlingType(icons.Plings.size()), "pling/" + name});
    for (const std::string name : BalloonNames)
        icons.Speeches.push_back({SpeechBaloonType(icons.Speeches.size()), Sprite::Named("balloon/" + name)});
}

} // namespace MTR
