/*
 * Fills one vehicle manager with templates for all that moves on the island. A template holds only
 * a build function, so components and pictures are put on an object when that function runs. Most
 * of these functions go through AddVehicle, which looks the pictures up by model name and heading
 * and takes speeds and lane from a Gait, and many then add a tap area with a sound. The lists of
 * fire, hospital and police buildings are picked from the catalogue by name.
 */
#include "app/island/Traffic.h"

#include "app/catalogue/BuildingTemplates.h"
#include "app/catalogue/Catalogue.h"
#include "engine/render/Collider2D.h"
#include "life/settings/MTRPlayOnClick.h"
#include "life/traffic/MTRSantaCar.h"
#include "life/traffic/MTRSantaCraft.h"
#include "life/traffic/MTRVehicleManager.h"
#include "life/trains/MTRTrain.h"
#include "life/trains/TrainSmoke.h"
#include "world/input/Clickable.h"
#include "world/vehicles/VehicleAnimator.h"

namespace MTR {
namespace {

struct Gait {
    /// Cells a second.
    float slowest;
    float fastest;
    /// Cells to the right of the middle of the way.
    float lane;
};

constexpr Gait Driving{0.6f, 0.85f, 0.16f};
constexpr Gait Hurrying{0.9f, 1.05f, 0.16f};
constexpr Gait Walking{0.2f, 0.3f, 0.1f};
constexpr Gait Sailing{0.3f, 0.42f, 0.1f};
/// Even the longest frame of a time warp must not carry a wagon as far as the one in front.
constexpr Gait OnRails{0.95f, 0.95f, 0};

// Each count is also the highest number in the picture names, so a new model needs its pictures,
// numbered without a gap, before the count goes up.
constexpr int CarModels = 6, PedestrianModels = 6, BoatModels = 3;
// Left, bottom, width and height from the object's origin: this area reaches from -22 to 22 across
// and from -12 to 22 upwards.
constexpr Rect SmallTapArea{-22, -12, 44, 34};
constexpr Rect WagonTapArea{-30, -12, 60, 50};

/// By `Direction`.
constexpr const char* HeadingNames[] = {"north", "east", "south", "west"};
constexpr std::array<Vector2, 4> Bow{{{10, 5}, {10, -5}, {-10, -5}, {-10, 5}}};
constexpr std::array<Vector2, 4> Funnel{{{26, 45}, {26, 19}, {-26, 19}, {-26, 45}}};
/// In front of the locomotive, and behind the buildings that it passes behind.
constexpr float SmokeDepth = -0.002f;

/// Above the clouds, and under the balloons.
constexpr float CraftDepth = -3;
/// About ten seconds in view.
constexpr int CraftSpeed = 110;

// The model "car_1" gives "vehicle/car_1_north", then east, south and west. The array's index is
// that of HeadingNames, so both must keep the same order.
std::array<Sprite, 4> Pictures(const std::string& model) {
    std::array<Sprite, 4> pictures;
    for (std::size_t heading = 0; heading < pictures.size(); ++heading)
        pictures[heading] = Sprite::Named("vehicle/" + model + "_" + HeadingNames[heading]);
    return pictures;
}

// Returns the new component, so that a caller can set what is special to its kind, as the boat and
// the train do.
template <class Kind = Vehicle>
Kind& AddVehicle(SceneObject& object, const std::string& model, Gait gait) {
    // At whole pixels, so that a slow car or walker is painted again only when it has moved a whole pixel.
    object.AddComponent<SpriteRenderer>().snapsToPixels = true;
    auto& vehicle = object.AddComponent<Kind>();
    vehicle.sprites = Pictures(model);
    vehicle.minSpeed = gait.slowest;
    vehicle.maxSpeed = gait.fastest;
    // One offset for each heading. A lane of 0.16 gives {0.16, 0} for north and {-0.16, 0} for
    // south, so opposite directions keep to opposite sides. The rails' lane of 0 leaves a train in
    // the middle.
    vehicle.offsets = {{{gait.lane, 0}, {0, gait.lane}, {-gait.lane, 0}, {0, -gait.lane}}};
    vehicle.canMoveOnBriges = true;
    return vehicle;
}

void SoundOnTap(SceneObject& object, Rect area, const char* sound) {
    object.AddComponent<BoxCollider2D>(area);
    object.AddComponent<Clickable>();
    object.AddComponent<MTRPlayOnClick>().SoundFx = AudioClip(sound);
}

template <class Kind = Vehicle>
Template Car(const char* name, const std::string& model, Gait gait, const char* horn = "car_horn") {
    // The capture copies the model's name and the gait, because the caller's strings are gone when
    // the template builds. The horn is copied as a pointer only, so it must be a literal or live
    // as long.
    return {name, [=](SceneObject& object) {
                AddVehicle<Kind>(object, model, gait);
                SoundOnTap(object, SmallTapArea, horn);
            }};
}

void BuildPedestrian(int number, SceneObject& object) {
    const std::string model = "pedestrian_" + std::to_string(number);
    const auto standing = AddVehicle(object, model, Walking).sprites;
    const auto stepping = Pictures(model + "_step");
    auto& animator = object.AddComponent<VehicleAnimator>();
    // Two frames for each heading. The standing picture is both the vehicle's own sprite and the
    // first frame of the walk.
    for (std::size_t heading = 0; heading < standing.size(); ++heading)
        animator.frames[heading] = {standing[heading], stepping[heading]};
}

void BuildBoat(int number, SceneObject& object) {
    Vehicle& boat = AddVehicle(object, "boat_" + std::to_string(number), Sailing);
    boat.frontPosition = Bow;
    // The stern is the bow mirrored through the boat's middle: {10, 5} becomes {-10, -5}.
    std::ranges::transform(Bow, boat.backPosition.begin(), std::negate());
    SoundOnTap(object, SmallTapArea, "boat_horn");
}

std::vector<Template> Series(const char* name, int models, void (*build)(int number, SceneObject&)) {
    std::vector<Template> series;
    // Numbers start at 1, as in the picture names. The bound function keeps its number and gets
    // the object from the template, and all templates of a series share one name.
    for (int number = 1; number <= models; ++number)
        series.emplace_back(name, std::bind_front(build, number));
    return series;
}

/// The last one twice, since a train never chooses the last entry.
std::vector<MTRTrain::Wagon> WagonLooks(std::initializer_list<const char*> models) {
    std::vector<MTRTrain::Wagon> looks;
    for (const char* model : models)
        looks.push_back({Pictures(model)});
    // Needs at least one model, since an empty list has no last entry. Three models give four
    // entries.
    looks.push_back(looks.back());
    return looks;
}

void BuildTrain(SceneObject& object) {
    auto& train = AddVehicle<MTRTrain>(object, "locomotive", OnRails);
    train.LocomotiveSprites = {train.sprites};
    train.WagonSprites = WagonLooks({"wagon_1", "wagon_2", "wagon_3"});
    train.LastWagonSprites = {Pictures("last_wagon")};
    train.XMasLocomotiveSprites = {Pictures("xmas_locomotive")};
    train.XMasWagonSprites = WagonLooks({"xmas_wagon_1", "xmas_wagon_2"});
    train.particleSystemOffsets = Funnel;
    object.CreateChild("Smoke", {0, 0, SmokeDepth}).AddComponent<TrainSmoke>().puffSprite =
        Sprite::Named("sky/cloud_1");
    SoundOnTap(object, WagonTapArea, "train_whistle");
}

// Has no vehicle component, and so no gait, lane or pictures by heading: one picture and one speed
// do.
void BuildSantaCraft(SceneObject& object) {
    object.SetLocalPosition({0, 0, CraftDepth});
    const auto& picture = object.AddComponent<SpriteRenderer>(Sprite::Named("vehicle/santa_craft"));
    // The renderer must be there first, because the tap area is taken from the bounds of its
    // picture.
    SoundOnTap(object, picture.LocalBounds(), "sleigh_bells");
    object.AddComponent<MTRSantaCraft>().Speed = CraftSpeed;
}

std::vector<Template> CommunityBuildings(std::initializer_list<std::string_view> names) {
    std::vector<Template> templates;
    // Walks the catalogue and not the names, so the result has the catalogue's order. A name that
    // matches no community building is passed over without an error.
    for (const CatalogueEntry* entry : Catalogue::Get().OfKind(BuildingKind::Community))
        if (std::ranges::find(names, entry->name) != names.end())
            templates.push_back(BuildingTemplates::Make(*entry));
    return templates;
}

} // namespace

void AddTraffic(SceneObject& island) {
    auto& traffic = island.AddComponent<MTRVehicleManager>();
    for (int number = 1; number <= CarModels; ++number)
        traffic.carTemplates.push_back(Car("Car", "car_" + std::to_string(number), Driving));
    traffic.pedestrianTemplates = Series("Pedestrian", PedestrianModels, BuildPedestrian);
    traffic.boatTemplates = Series("Boat", BoatModels, BuildBoat);
    traffic.taxiTemplate = Car("Taxi", "taxi", Driving);
    traffic.ambulanceTemplate = Car("Ambulance", "ambulance", Hurrying);
    traffic.policeTemplate = Car("PoliceCar", "police_car", Hurrying);
    traffic.firetruckTemplate = Car("FireTruck", "fire_truck", Hurrying);
    traffic.santaTemplate = Car<MTRSantaCar>("SantaCar", "santa_car", Driving, "sleigh_bells");
    traffic.trainTemplate = Template("Train", BuildTrain);
    traffic.santaCraftTemplate = Template("SantaCraft", BuildSantaCraft);

    traffic.fireDepartmentTemplates = CommunityBuildings({"fire_department", "2_fire_department"});
    traffic.hospitalTemplates = CommunityBuildings({"hospital", "hospital_2"});
    traffic.policeStationTemplates = CommunityBuildings({"police_station", "police_station_2"});
}

} // namespace MTR
