/*
 * Owns the cells, tracks which tile stands at which anchor, converts between cells and positions,
 * and saves the layout. Adding, lifting, moving and removing tiles keep the cells and the anchor
 * map in step. The layout holds a name per anchor, while a tile's own state lies in a separate
 * record keyed by the same anchor. Where possible a change edits one layout entry; otherwise the
 * whole layout is written through OnSerialize. Loading runs the entries through the builder with
 * saving held back.
 */
#include "world/grid/IsometricGrid.h"

#include "core/storage/Storage.h"
#include "core/storage/StoredCheck.h"
#include "engine/base/Format.h"
#include "engine/base/Math.h"
#include "engine/base/Strings.h"
#include "world/grid/GridOverlay.h"
#include "world/grid/GridTile.h"
#include "world/grid/IsometricIsland.h"
#include "world/grid/SceneObjectManager.h"
#include "world/placement/Builder.h"

namespace KestrelEngine {
namespace {

constexpr char MirroredMark = '!';

std::string TileKey(GridIndex anchor) {
    return IsometricGrid::TileKeyPrefix + anchor.ToString();
}

// Gives "12,40" for cell (12,40), without the brackets that TileKey has; ParseLayoutKey reads this
// form.
std::string LayoutKey(GridIndex anchor) {
    return std::to_string(anchor.u) + ',' + std::to_string(anchor.v);
}

std::string LayoutValue(const GridTile& tile, bool mirrored) {
    const std::string& name = tile.Object().name;
    return mirrored ? MirroredMark + name : name;
}

GridIndex ParseLayoutKey(const std::string& key) {
    const std::vector<std::string> parts = Strings::Split(key, ',');
    if (parts.size() != 2)
        return GridIndex::invalid;
    // A part that is no number becomes -1, so isInvalid() is true for the result.
    return {Strings::TryParseInt(parts[0]).value_or(-1), Strings::TryParseInt(parts[1]).value_or(-1)};
}

/// The strip of cells that touches one side.
Footprint Beside(const Footprint& area, Direction side) {
    // The anchor is the corner with the largest u and v, so east and south lie one step beyond it,
    // while north and west lie a whole size away. For anchor (5,7) and size 2x3, east is u = 6,
    // west u = 3, south v = 8 and north v = 4.
    const auto [anchor, size] = area;
    switch (side) {
    case Direction::North:
        return {{anchor.u, anchor.v - size.v}, {size.u, 1}};
    case Direction::East:
        return {{anchor.u + 1, anchor.v}, {1, size.v}};
    case Direction::South:
        return {{anchor.u, anchor.v + 1}, {size.u, 1}};
    case Direction::West:
        return {{anchor.u - size.u, anchor.v}, {1, size.v}};
    }
    return {};
}

/// Visits the cells along the sides of a footprint, without its corners, until `visit` answers true: each row's east
/// and west cells, then each column's south and north cells.
template <class Visit>
bool AnyCellBeside(const Footprint& area, Visit visit) {
    // The opposite cell lies the footprint's width plus one away: with width 2, east cell u = 6
    // pairs with west cell u = 3.
    for (GridIndex east : Beside(area, Direction::East))
        if (visit(east) || visit(GridIndex{east.u - area.size.u - 1, east.v}))
            return true;
    for (GridIndex south : Beside(area, Direction::South))
        if (visit(south) || visit(GridIndex{south.u, south.v - area.size.v - 1}))
            return true;
    return false;
}

std::vector<GridTile*> WithoutNulls(std::vector<GridTile*> tiles) {
    std::erase(tiles, nullptr);
    return tiles;
}

} // namespace

void IsometricGrid::OnCreate() {
    if (sizeU <= 0 || sizeV <= 0)
        throw std::invalid_argument("Grid size must be positive integers (sizeU)");
    overlay = Object().GetComponent<GridOverlay>();
    serializing = Object().GetComponent<Serializing>();
    CreateElements();
}

void IsometricGrid::CreateElements() {
    const IsometricIsland* island = IsometricIsland::Current(*this);
    const Bounds bounds = island ? island->islandBounds : Bounds{};
    std::vector<std::string> rows = Strings::Split(elementTypes, '\n');
    // Fits the table to the grid: missing rows and values become empty text, and surplus ones are
    // dropped. Text that doesn't parse as a number makes a Water cell.
    rows.resize(sizeV);

    elements.reserve(std::size_t(sizeU) * sizeV);
    // Cells are stored row by row, which the lookup v * sizeU + u relies on.
    for (int v = 0; v < sizeV; ++v) {
        std::vector<std::string> values = Strings::Split(rows[v], ',');
        values.resize(sizeU);
        for (int u = 0; u < sizeU; ++u) {
            const int type = Strings::TryParseInt(values[u]).value_or(MTREnums::ElementType::Water);
            elements.emplace_back(*this, GridIndex(u, v), type, bounds);
        }
    }
}

bool IsometricGrid::Contains(const Footprint& area) const {
    // The anchor bounds the area above, so only the low side is left to test. Size 2 at u = 1
    // covers 0 and 1 and fits (2 >= 2); at u = 0 it would reach -1 (1 >= 2 fails).
    return Contains(area.anchor) && area.anchor.u + 1 >= area.size.u && area.anchor.v + 1 >= area.size.v;
}

GridElement& IsometricGrid::Item(GridIndex index) {
    // The range check of at() isn't enough: u = sizeU would quietly give the first cell of the
    // next row.
    if (!Contains(index))
        throw std::out_of_range("Cell " + index.ToString() + " is outside the grid.");
    return elements.at(index.v * sizeU + index.u);
}

GridTile* IsometricGrid::TileAt(GridIndex index) const {
    return Contains(index) ? elements.at(index.v * sizeU + index.u).Tile() : nullptr;
}

std::vector<GridTile*> IsometricGrid::Tiles() const {
    std::vector<GridTile*> placed;
    placed.reserve(tiles.size());
    for (const auto& [index, tile] : tiles)
        placed.push_back(tile);
    return WithoutNulls(std::move(placed));
}

Vector2 IsometricGrid::GetPositionForGridPoint(GridPoint point) const {
    // With diamonds of 2x1, point (3,1) lies at (2, -2) from the grid's top corner.
    return {(point.u - point.v) * elementSize.x * 0.5f, (point.u + point.v) * elementSize.y * -0.5f};
}

Vector2 IsometricGrid::GetWorldPositionForGridPoint(GridPoint point) const {
    return Object().Position().XY() + GetPositionForGridPoint(point);
}

GridIndex IsometricGrid::ConvertIslandCoordinateToGridIndex(Vector2 worldPoint) const {
    const Vector3 top = Object().Position();
    // Inverts GetPositionForGridPoint for diamonds twice as wide as they are high; only
    // elementSize.y is used below. With 2x1 diamonds, offset (2, -2) gives across 1 and down 2,
    // hence cell (3,1).
    const float across = (worldPoint.x - top.x) * 0.5f;
    const float down = top.y - worldPoint.y;
    // Flooring sends a point just outside the top edges to -1, where truncating would put it in
    // cell 0.
    const GridIndex index(Math::FloorToInt((down + across) / elementSize.y),
                          Math::FloorToInt((down - across) / elementSize.y));
    return Contains(index) ? index : GridIndex::invalid;
}

float IsometricGrid::GetZForGridPoint(GridPoint point) const {
    // Runs from zFar at the top corner to zNear at the bottom one, so tiles lower on screen are
    // nearer. On a 10x10 grid with depths 10 to 0, point (5,5) gets 5.
    return zFar + (zNear - zFar) * ((point.u + point.v) / float(sizeU + sizeV));
}

GridIndex IsometricGrid::GetNeighbourGridIndexInDirection(Direction direction, GridIndex index) const {
    if (index.isInvalid())
        throw std::invalid_argument("Cannot determine neighbour because the given index is invalid.");
    return index.Step(direction);
}

// A neighbour is listed once for each cell by which it touches the tile, so a large one can appear
// several times.
std::vector<GridTile*> IsometricGrid::GetNeighbourTiles(const GridTile& tile) const {
    std::vector<GridTile*> found;
    AnyCellBeside(tile.footprint(), [&](GridIndex cell) {
        if (GridTile* neighbour = TileAt(cell))
            found.push_back(neighbour);
        return false;
    });
    return found;
}

bool IsometricGrid::AnyNeighbourTile(const GridTile& tile, bool (*test)(const GridTile&)) const {
    return AnyCellBeside(tile.footprint(), [&](GridIndex cell) {
        const GridTile* neighbour = TileAt(cell);
        return neighbour && test(*neighbour);
    });
}

std::vector<GridTile*> IsometricGrid::GetNeighbourTilesInDirection(const GridTile& tile, Direction direction) const {
    return GetNeighbourTilesInDirections(tile, {direction});
}

std::vector<GridTile*> IsometricGrid::GetNeighbourTilesInDirections(const GridTile& tile,
                                                                    const std::vector<Direction>& directions) const {
    // Cells outside the grid and empty cells give null, which is filtered out at the end. Here too
    // a wide neighbour is repeated.
    std::vector<GridTile*> found;
    for (Direction side : directions)
        for (GridIndex cell : Beside(tile.footprint(), side))
            found.push_back(TileAt(cell));
    return WithoutNulls(std::move(found));
}

std::vector<GridTile*> IsometricGrid::GetGridTilesFromCoordinateArrays(const std::vector<int>& us,
                                                                       const std::vector<int>& vs) const {
    std::vector<GridTile*> found;
    for (int v : vs)
        for (int u : us)
            found.push_back(TileAt({u, v}));
    return WithoutNulls(std::move(found));
}

// Item throws for a cell outside the grid, after earlier cells have been marked, so the area has
// to fit before this is called.
void IsometricGrid::Mark(const Footprint& area, GridTile* tile) {
    for (GridIndex cell : area)
        Item(cell).SetTile(tile);
}

void IsometricGrid::AddTileAt(GridTile& tile, GridIndex index, bool serialize) {
    // Uses the tile's current size, so its mirroring must be set before it is added.
    Mark({index, tile.currentSize()}, &tile);
    if (Serializing* entry = serialize ? tile.Object().GetComponent<Serializing>() : nullptr) {
        entry->StorageLifecycle = StorageLifecycle::Game;
        entry->StorageKey = TileKey(index);
    }
    // Has to be read before Set. If the anchor was already taken, the whole layout is written
    // instead of one entry.
    const bool added = !tiles.Contains(index);
    tiles.Set(index, &tile);
    // The map now differs from what was last written, so the single-entry shortcut is off until
    // the next whole write.
    if (!serialize || deserializing)
        writtenLayout.reset();
    else if (!added || !UpdateLayoutEntry(index, &tile))
        SaveLayoutFor(tile);
}

// The size must be the one the tile was added with, or cells stay marked. Without serialize, the
// tile's record is kept, which Lift depends on.
void IsometricGrid::RemoveAtIndex(GridIndex index, GridSize size, bool serialize) {
    const GridTile* tile = tiles.GetOr(index, nullptr);
    if (!tile)
        return Log::Warning(Format("Tile does not exist at {0}.", index));
    Mark({index, size}, nullptr);
    tiles.Remove(index);
    if (!serialize)
        return writtenLayout.reset();
    if (auto* entry = tile->Object().GetComponent<Serializing>())
        entry->Delete();
    if (!UpdateLayoutEntry(index, nullptr))
        SaveLayoutFor(*tile);
}

void IsometricGrid::Lift(GridTile& tile) {
    // Keeps the home and mirroring from before the move, because the tile's own values may change
    // while it is carried. Until it is put down or discarded, saves write it at this home.
    lifted = LiftedTile{&tile, tile.footprint(), tile.mirrored()};
    RemoveAtIndex(tile.index(), tile.currentSize(), false);
}

// The tile must already have its new index. Only the new cells are marked, so the old ones must
// have been cleared before, as Lift does.
void IsometricGrid::MoveTileFrom(GridTile& tile, GridIndex /*oldIndex*/, bool serialize) {
    writtenLayout.reset();
    // Cleared before saving, or OnSerialize would write the tile at its old home as well.
    lifted.reset();
    Mark(tile.footprint(), &tile);
    // The record follows the tile to the key of its new anchor, so its saved state isn't left
    // behind under the old one.
    if (Serializing* entry = serialize ? tile.Object().GetComponent<Serializing>() : nullptr)
        entry->Rename(TileKey(tile.index()));
    if (tiles.Contains(tile.index()))
        Log::Warning(
            Format("While moving {0} to {1}, index already exists in this.tiles.", tile.Object().name, tile.index()));
    tiles.Set(tile.index(), &tile);
    if (serialize && !deserializing)
        SaveLayoutFor(tile);
}

void IsometricGrid::DiscardLifted() {
    // Emptied before Unsave, so that the layout written there no longer includes the tile.
    if (const auto gone = std::exchange(lifted, {}); gone && gone->tile)
        Unsave(*gone->tile);
}

bool IsometricGrid::IsReservedAgainst(const GridTile& tile, const Footprint& area) const {
    // A lifted tile's home stays taken for other tiles, but the tile itself may return to it or
    // overlap it.
    return lifted && lifted->tile != &tile && lifted->home.Overlaps(area);
}

SceneObjectManager* IsometricGrid::Registry() const {
    const IsometricIsland* island = IsometricIsland::Current(*this);
    return island ? island->sceneobjectManager() : nullptr;
}

bool IsometricGrid::CanSerialize(const GridTile& tile) const {
    SceneObjectManager* registry = Registry();
    return registry && registry->HaveTemplateWithName(tile.Object().name);
}

void IsometricGrid::SaveLayoutFor(const GridTile& tile) {
    // A whole write sets it again.
    writtenLayout.reset();
    if (serializing && CanSerialize(tile))
        serializing->Serialize();
}

bool IsometricGrid::UpdateLayoutEntry(GridIndex anchor, const GridTile* added) {
    // Editing a single entry is allowed only if no tile is lifted and the stored layout still
    // equals the one last written. Otherwise false tells the caller to write the whole layout.
    const std::optional<StoredDictionary> entry =
        serializing && writtenLayout && !lifted ? serializing->Entry() : std::nullopt;
    if (!entry || *entry != *writtenLayout) {
        writtenLayout.reset();
        return false;
    }
    if (!added)
        writtenLayout->Remove(LayoutKey(anchor));
    else if (CanSerialize(*added))
        writtenLayout->Set(LayoutKey(anchor), LayoutValue(*added, added->mirrored()));
    // Also true for a tile without a registered template: a whole write would leave it out too, so
    // there is nothing to change.
    return true;
}

// The tile must already be out of the map and no longer lifted, or the layout written here would
// still name it.
void IsometricGrid::Unsave(const GridTile& tile) {
    if (auto* entry = tile.Object().GetComponent<Serializing>())
        entry->Delete();
    SaveLayoutFor(tile);
}

void IsometricGrid::FinishImport() {
    // Tiles added while this flag was set didn't save the layout, so one whole write follows for
    // all of them.
    deserializing = false;
    if (serializing)
        serializing->Serialize();
}

void IsometricGrid::OnSerialize(StoredDictionary& values) {
    SceneObjectManager* registry = Registry();
    if (!registry)
        return Log::Error("Cannot serialize grid without SceneObjectManager.");

    const auto write = [&](const GridTile& tile, GridIndex anchor, bool mirrored) {
        const std::string& name = tile.Object().name;
        if (registry->HaveTemplateWithName(name))
            values.Set(LayoutKey(anchor), LayoutValue(tile, mirrored));
    };
    // Rebuilt from nothing, so removed tiles drop out. The missing registry is handled before
    // this, which leaves the old values untouched in that case.
    values.Clear();
    for (const auto& [anchor, tile] : tiles)
        if (tile)
            write(*tile, anchor, tile->mirrored());
    // A lifted tile is not in the map; writing it at its home keeps it in a save made in the
    // middle of a move.
    if (lifted && lifted->tile)
        write(*lifted->tile, lifted->home.anchor, lifted->mirrored);
    writtenLayout = values;
}

void IsometricGrid::OnDeserialize(const StoredDictionary& values) {
    writtenLayout.reset();
    SceneObjectManager* registry = Registry();
    if (!registry)
        return Log::Error("Cannot deserialize grid without SceneObjectManager.");

    // Keeps AddTileAt from writing a half-loaded layout over the stored one.
    deserializing = true;
    for (const auto& entry : values)
        Log::Guarded([&] { LoadEntry(*registry, entry.first, entry.second.ToString()); });
    deserializing = false;
}

void IsometricGrid::LoadEntry(SceneObjectManager& registry, const std::string& key, const std::string& text) {
    // Reverses LayoutValue: "!House" is a mirrored "House".
    const bool mirrored = text.starts_with(MirroredMark);
    const std::string name = text.substr(mirrored ? 1 : 0);
    const GridIndex anchor = ParseLayoutKey(key);
    const Template source = registry.GetTemplateWithName(name);
    if (!source) {
        ForgetRecordAt(anchor);
        return Log::Warning("SceneObjectManager does not have template with name " + name + ".");
    }
    if (anchor.isInvalid())
        return Log::Warning(Format("Grid entry {0} => {1} has invalid index.", key, text));

    // The registry came from this same island, so Current isn't tested for null again.
    Builder* builder = IsometricIsland::Current(*this)->builder();
    if (!builder)
        return;
    if (!builder->BuildAt(source, anchor, mirrored, true))
        return ForgetRecordAt(anchor);
    // Comes after building, since the tile's record is found by the storage key that AddTileAt
    // sets.
    if (auto* entry = tiles.At(anchor)->Object().GetComponent<Serializing>())
        entry->Deserialize();
}

void IsometricGrid::ForgetRecordAt(GridIndex anchor) {
    // The next save leaves out the entry, which no tile holds: the record goes with it, as a pulled-down building's
    // does, so that no later file holds a record without its cell.
    if (anchor != GridIndex::invalid)
        Storage::Get(StorageLifecycle::Game).Root().Remove(TileKey(anchor));
}

void IsometricGrid::CheckStored(StoredCheck& check, const StoredDictionary& values) {
    for (const auto& [key, value] : values)
        check.Expect<std::string>(values, key);
}

// Compares in both directions: each tile record is matched to a layout entry, and each layout
// entry to a record.
void IsometricGrid::CheckTilesHaveCells(StoredCheck& check, const StoredDictionary& root,
                                        const StoredDictionary& layout) {
    const std::string prefix = std::string(TileKeyPrefix) + "(";
    for (const auto& [key, value] : root) {
        if (!key.starts_with(prefix) || !key.ends_with(")"))
            continue;
        // Cuts the prefix with its opening bracket and the closing one, so "(12,40)" is parsed as
        // "12,40".
        const GridIndex anchor = ParseLayoutKey(key.substr(prefix.size(), key.size() - prefix.size() - 1));
        if (anchor != GridIndex::invalid)
            check.Always(layout, LayoutKey(anchor), "Grid/" + LayoutKey(anchor));
    }
    // Named with the building, since another kind, one without a record of its own, may stand there later.
    for (const auto& [key, value] : layout) {
        const GridIndex anchor = ParseLayoutKey(key);
        const std::optional<std::string> name = value.TryAs<std::string>();
        // Entries that aren't text are passed over here; CheckStored is what expects text for
        // every key.
        if (anchor != GridIndex::invalid && name)
            check.Always(root, TileKey(anchor), TileKey(anchor) + " of " + *name);
    }
}

} // namespace KestrelEngine
