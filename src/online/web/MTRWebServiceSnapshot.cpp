// The island as a text, from which the server draws it with pictures of its own.

#include "city/scenery/MTRScenery.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/render/SpriteRenderer.h"
#include "online/web/MTRWebService.h"
#include "world/building/UpgradableBuilding.h"
#include "world/grid/GridTile.h"
#include "world/grid/IsometricGrid.h"
#include "world/grid/IsometricIsland.h"

namespace MTR {
namespace {

// Turns the tiles of an island into one line of text, grouped by picture. GetSnapshot walks the
// grid, derives a picture name from each sprite, translates the numbers of rivers, walkways and
// roads, and lets Describe write position, depth, state and mirroring. The state goes out as a
// number, as in "s:3" for Normal, so the order of TileState is part of the format. Nothing is kept
// between calls.
enum class TileState { Unknown, Placing, Constructing, Normal, Upgrading, Demolishing };

/// The server's numbers for a way's sixteen shapes.
using NameTranslation = std::array<const char*, 16>;
constexpr NameTranslation riverNameTranslation{"16", "14", "13", "4", "12", "2",  "5", "11",
                                               "15", "6",  "1",  "9", "3",  "10", "8", "7"};
// Differs from the river table only at 0, 1, 2, 4 and 8, where the entry is empty: "road_4"
// becomes plain "road", while "river_4" becomes "river12".
constexpr NameTranslation roadNameTranslation{"", "",  "",  "4", "",  "2",  "5", "11",
                                              "", "6", "1", "9", "3", "10", "8", "7"};

constexpr char BuySignName[] = "buy_sign";
constexpr float PictureOffsetY = 100;

/// "road_5" becomes "road2". The names of other things stay.
std::string ReplaceRoadName(const std::string& name) {
    // Walkways share the road table. The names must already be in lower case, as PictureName gives
    // them.
    for (const std::string prefix : {"river", "walkway", "road"}) {
        if (!name.starts_with(prefix))
            continue;
        const NameTranslation& table = prefix == "river" ? riverNameTranslation : roadNameTranslation;
        const std::string suffix = name.substr(prefix.size());
        // The range test below keeps a suffix such as "_16" from reading past the table; such a
        // name is logged and returned unchanged.
        const auto shape = Strings::TryParseInt(Strings::TrimStart(suffix, "_"));
        if (shape && *shape >= 0 && *shape < int(table.size()))
            return prefix + table[*shape];
        Log::Warning("Cannot ReplaceRoadName on " + name + ": suffix " + suffix + " not found");
    }
    return name;
}

/// In lower case, without its atlas group.
std::string PictureName(const Sprite& sprite) {
    const std::string& name = sprite.Name();
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole name is kept.
    return Strings::ToLower(name.substr(name.rfind('/') + 1));
}

TileState GetState(const Building& building) {
    const auto* upgradable = dynamic_cast<const UpgradableBuilding*>(&building);
    // There is no default case: a state that is not listed falls through to the warning and
    // Unknown.
    switch (building.state()) {
    case BuildingState::Preview:
    case BuildingState::Moving:
        return TileState::Placing;
    case BuildingState::Constructing:
        return TileState::Constructing;
    case BuildingState::Normal:
        // Upgrading is not a BuildingState of its own; it shows only on a building in the Normal
        // state.
        return upgradable && upgradable->IsUpgrading() ? TileState::Upgrading : TileState::Normal;
    case BuildingState::Demolishing:
        return TileState::Demolishing;
    }
    Log::Warning("Cannot determine building state of " + building.LocalName());
    return TileState::Unknown;
}

TileState GetState(const GridTile& tile) {
    // Buildings come first because only they have states to tell apart; roads and scenery are
    // simply Normal.
    if (const auto* building = tile.Object().GetComponent<Building>())
        return GetState(*building);
    if (tile.road() || tile.Object().GetComponent<MTRScenery>())
        return TileState::Normal;
    Log::Warning("Cannot determine state of " + tile.Object().name +
                 ", it is neither a building, an infrastructural object nor a scenery object");
    return TileState::Unknown;
}

// The tile must have a renderer with a sprite, which GetSnapshot checks beforehand.
std::string Describe(const GridTile& tile, const IsometricIsland& island) {
    const IsometricGrid& grid = *island.grid();
    const Vector3 gridPosition = grid.Object().Position();
    const float top = island.islandBounds.Max().y - gridPosition.y;
    const Vector2 origin = tile.element()->Origin();
    const GridSize size = tile.size();

    const float x = gridPosition.x + origin.x - grid.elementSize.x / 2 * float(size.u);
    // Counts downwards from the top of the island to the top of the sprite. With top 500, origin
    // 200 and a sprite reaching 80 above it, y is 500 - 200 - 80 - 100 = 120.
    const float y = top - origin.y - tile.Renderer()->GetSprite().LocalBounds().Max().y - PictureOffsetY;
    // Depth grows with both indices, less half the footprint: a 2x2 tile at (5, 7) gets 12 - 2 =
    // 10.
    const int z = tile.index().u + tile.index().v - (size.u + size.v) / 2;
    // Doubled braces are literal ones.
    return Format("{{x:{0},y:{1},z:{2},s:{3},m:{4}}}", x, y, z, GetState(tile), int(tile.mirrored()));
}

} // namespace

std::string MTRWebService::GetSnapshot(IsometricIsland& island) {
    // Keyed by the translated name, so that sprites which end up with the same picture share one
    // group.
    OrderedMap<std::string, std::vector<std::string>> entriesByPicture;
    for (const GridTile* tile : island.grid()->Tiles()) {
        // Tiles without a sprite get an empty name and are left out, as are the buy signs.
        const bool hasSprite = tile->Renderer() && tile->Renderer()->GetSprite();
        const std::string name = hasSprite ? PictureName(tile->Renderer()->GetSprite()) : "";
        if (!name.empty() && name != BuySignName)
            entriesByPicture[ReplaceRoadName(name)].push_back(Describe(*tile, island));
    }

    std::vector<std::string> groups;
    for (const auto& [name, entries] : entriesByPicture)
        groups.push_back(name + ".png(" + Strings::Join(",", entries) + ")");
    return Strings::Join(",", groups);
}

} // namespace MTR
