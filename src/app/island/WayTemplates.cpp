/*
 * Turns the ways listed in catalogue.json into templates for road tiles, and keeps the result in
 * the process state after the first request. Load makes the fixed bridge, then the crossings, then
 * the plain ways, which look up their bridges among the finished crossings by name. An unknown
 * type, a missing picture or a wrong crossing throws a JsonError, which ForEachWay turns into a
 * StartupError with the name of the entry.
 */
#include "app/island/WayTemplates.h"

#include "engine/base/Process.h"
#include "engine/base/Resources.h"
#include "engine/base/StartupError.h"
#include "engine/render/SpriteRenderer.h"
#include "world/roads/Bridge.h"
#include "world/roads/Road.h"

#include <bit>

namespace MTR {
namespace {

using Type = Road::RoadType;

// The catalogue must spell the names exactly like this, capitals included.
constexpr std::pair<std::string_view, int> TypeNames[] = {{"Road", Type::Road},
                                                          {"Path", Type::Path},
                                                          {"Water", Type::Water},
                                                          {"Rail", Type::Rail},
                                                          {"PathOverRoad", Type::PathOverRoad},
                                                          {"RoadOverWater", Type::RoadOverWater},
                                                          {"PathOverWater", Type::PathOverWater},
                                                          {"RailOverRoad", Type::RailOverRoad},
                                                          {"RailOverPath", Type::RailOverPath},
                                                          {"RailOverWater", Type::RailOverWater}};

// The shape of the footbridge's picture.
constexpr float FootbridgeHeight = 18;
constexpr float FootbridgeRamp = 0.26f;
constexpr int FixedBridgeLength = 3;

// All that MakeTemplate needs to know. The mask of 255 has the lowest eight bits set and stands
// unless the catalogue's entry gives another.
struct Way {
    std::string name;
    int type = Type::Road;
    int interactionMask = 255;
    int length = 1;
    std::vector<Sprite> sprites;
    std::vector<Sprite> frontSprites;
    std::array<Template, 4> bridgeTemplates;
};

int TypeNamed(const std::string& name) {
    for (const auto& [known, type] : TypeNames)
        if (known == name)
            return type;
    throw JsonError("there is no type of way named " + name);
}

// A plain type has exactly one bit set, and a crossing combines several: 4 is plain, 5 is not, and
// neither is 0.
bool IsPlain(int type) {
    return std::has_single_bit(unsigned(type));
}

/// One picture for each `Road::SpriteIndex`.
std::vector<Sprite> Pictures(const std::function<std::string(int)>& nameFor) {
    std::vector<Sprite> sprites;
    // The new entry is tested as soon as it is added, so the first missing picture ends the load
    // and is named in the error.
    for (int index = 0; index < Road::SpriteCount; ++index)
        if (const std::string name = "way/" + nameFor(index); !sprites.emplace_back(Sprite::Find(name)))
            throw JsonError("there is no picture " + name);
    return sprites;
}

void AddFront(SceneObject& piece, const Way& way) {
    auto& bridge = piece.AddComponent<Bridge>();
    bridge.front = piece.CreateChild("Front");
    bridge.front->AddComponent<SpriteRenderer>(way.frontSprites.front());
    bridge.frontSprites = way.frontSprites;
    // Only the footbridge gets a raised way, a deck height and a ramp here. Other bridges keep the
    // defaults of Bridge.
    if (way.type == Type::PathOverRoad) {
        bridge.raisedWay = Type::Path;
        bridge.deckHeight = FootbridgeHeight;
        bridge.rampLength = FootbridgeRamp;
    }
}

Template MakeTemplate(const Way& way) {
    // Captures a copy of the way, because the template outlives the local it was made from.
    const auto build = [way](SceneObject& piece) {
        // The first picture is just a start, and the road gets the whole list below. The list must
        // not be empty.
        piece.AddComponent<SpriteRenderer>(way.sprites.front());
        auto& tile = piece.AddComponent<GridTile>();
        tile.gridSizeU = way.length;
        tile.canMirror = false;
        auto& road = piece.AddComponent<Road>();
        road.type = way.type;
        road.interactionMask = way.interactionMask;
        road.sprites = way.sprites;
        road.bridgeTemplates = way.bridgeTemplates;
        if (!way.frontSprites.empty())
            AddFront(piece, way);
    };
    return {way.name, build};
}

Way ReadWay(const Json& entry) {
    Way way{entry["name"].AsString(), TypeNamed(entry["type"].AsString())};
    way.interactionMask = entry["interactionMask"].AsInt(way.interactionMask);
    return way;
}

Template MakeCrossing(Way way) {
    // A crossing has one picture for each of two directions, and every sprite index maps to one of
    // them. The list is thus as long as that of a plain way and takes the same index.
    const auto picture = [&](int index) { return way.name + (Road::RunsEastWest(index) ? "_ew" : "_ns"); };
    way.sprites = Pictures(picture);
    way.frontSprites = Pictures([&](int index) { return picture(index) + "_front"; });
    return MakeTemplate(way);
}

Template MakePlain(Way way, const Json& crossingNames, const std::vector<Template>& crossings) {
    way.sprites = Pictures([&](int index) { return way.name + "_" + std::to_string(index); });
    // Without an entry for bridges the loop runs over an empty object, and the way's four slots
    // stay empty.
    for (const auto& [crossedName, crossingName] : crossingNames.IsNull() ? Json::Object() : crossingNames.AsObject()) {
        const int crossed = TypeNamed(crossedName);
        const auto crossing = std::ranges::find(crossings, crossingName.AsString(), &Template::Name);
        if (!IsPlain(crossed) || crossing == crossings.end())
            throw JsonError(crossingName.AsString() + " is no crossing over " + crossedName);
        // The slot is the number of the type's only bit, so type 4 goes to slot 2. The check above
        // keeps combined types out, which would land in the slot of their lowest bit, and 0, which
        // would give 32 and miss the array.
        way.bridgeTemplates[std::countr_zero(unsigned(crossed))] = *crossing;
    }
    return MakeTemplate(way);
}

// Does not come from the catalogue. It keeps the default type, road, spans three cells and shows
// the same picture for every sprite index.
Template MakeFixedBridge() {
    Way way{.name = "Bridge", .length = FixedBridgeLength};
    way.sprites = Pictures([](int) { return "Bridge"; });
    way.frontSprites = Pictures([](int) { return "Bridge_front"; });
    return MakeTemplate(way);
}

void ForEachWay(const Json& catalogue, const std::function<void(const Way&, const Json&)>& visit) {
    for (const Json& entry : catalogue["ways"].AsArray()) {
        try {
            // The visit is inside the try as well, so that errors from making the template also
            // name their way.
            visit(ReadWay(entry), entry);
        } catch (const JsonError& error) {
            throw StartupError("catalogue.json: way " + entry["name"].ToString() + ": " + error.what());
        }
    }
}

WayTemplates Load() {
    const Json catalogue = Resources::RequireJson("catalogue.json");
    WayTemplates ways{.fixedBridge = MakeFixedBridge()};
    // The crossings come first, because the plain ways refer to them.
    ForEachWay(catalogue, [&](const Way& way, const Json&) {
        if (!IsPlain(way.type))
            ways.crossings.push_back(MakeCrossing(way));
    });
    ForEachWay(catalogue, [&](const Way& way, const Json& entry) {
        if (IsPlain(way.type))
            ways.plain.push_back(MakePlain(way, entry["bridgeTemplates"], ways.crossings));
    });
    return ways;
}

} // namespace

const WayTemplates& WayTemplates::Get() {
    auto& loaded = Process::State<std::optional<WayTemplates>>();
    // If Load throws, nothing is stored, and the next call tries again.
    if (!loaded)
        loaded = Load();
    return *loaded;
}

} // namespace MTR
