#pragma once

#include "core/storage/Serializing.h"
#include "core/storage/StoredContainers.h"
#include "engine/base/OrderedMap.h"
#include "world/grid/Footprint.h"
#include "world/grid/GridElement.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace KestrelEngine {

class GridOverlay;
class SceneObjectManager;

/// The island's cells and the tiles placed on them. The `Serializing` on its object keeps the layout: which template
/// stands at which anchor. Only the builder adds, moves and removes tiles.
class IsometricGrid : public Component, public ISerializingListener {
public:
    /// Of the key under which each placed tile keeps its state: "Tile(4,7)".
    static constexpr char TileKeyPrefix[] = "Tile";

    /// What `OnDeserialize` of the layout reads, checked as the save file loads (see `StoredCheck`).
    static void CheckStored(StoredCheck& check, const StoredDictionary& values);
    /// That a building's cell in the `layout` and its own record in the city's `root` are there together, wherever an
    /// older file of the city holds them both: the game writes and removes the two together, so a file with one alone
    /// lost the other, and would lose the building or put defaults in place of its state.
    static void CheckTilesHaveCells(StoredCheck& check, const StoredDictionary& root, const StoredDictionary& layout);
    void OnCreate() override;

    GridSize Size() const { return {sizeU, sizeV}; }
    bool Contains(GridIndex index) const { return !index.isInvalid() && index.u < sizeU && index.v < sizeV; }
    bool Contains(const Footprint& area) const;
    /// Throws `std::out_of_range` outside the grid.
    GridElement& Item(GridIndex index);
    GridElement& Item(int u, int v) { return Item({u, v}); }
    /// Row by row, from (0, 0).
    std::vector<GridElement>& Elements() { return elements; }
    /// Null for a free cell and outside the grid.
    GridTile* TileAt(GridIndex index) const;
    GridOverlay* Overlay() const { return overlay; }
    /// Grows whenever a cell's `Unlocked` changes, so that what depends on the bought land can tell when to look again.
    std::uint64_t UnlockChanges() const { return unlockChanges; }
    /// Grows whenever a cell gets another tile or none, so that what keeps tiles by cell can tell when to look again.
    std::uint64_t TileChanges() const { return tileChanges; }
    /// Each placed tile once, in the order of placing. A copy, so tiles may come and go while it is walked.
    std::vector<GridTile*> Tiles() const;
    std::vector<GridTile*> GetTileEnumerator() const { return Tiles(); }

    // Geometry. Positions and depths are in the grid's own space; a smaller depth is nearer.

    Vector2 GetPositionForGridPoint(GridPoint point) const;
    Vector2 GetWorldPositionForGridPoint(GridPoint point) const;
    /// The cell under a world point; `GridIndex::invalid` outside the grid.
    GridIndex ConvertIslandCoordinateToGridIndex(Vector2 worldPoint) const;
    float GetZForGridPoint(GridPoint point) const;
    float GetZForGridIndex(GridIndex index) const { return GetZForGridPoint(GridPoint(index)); }
    /// Throws for an invalid index. The result may lie outside the grid.
    GridIndex GetNeighbourGridIndexInDirection(Direction direction, GridIndex index) const;

    // Tiles along the sides of a footprint, without its corners. A tile is listed once for each cell it touches.

    std::vector<GridTile*> GetNeighbourTiles(const GridTile& tile) const;
    /// Whether any of those tiles passes `test`; it makes no list, and stops at the first that does.
    bool AnyNeighbourTile(const GridTile& tile, bool (*test)(const GridTile&)) const;
    std::vector<GridTile*> GetNeighbourTilesInDirection(const GridTile& tile, Direction direction) const;
    std::vector<GridTile*> GetNeighbourTilesInDirections(const GridTile& tile,
                                                         const std::vector<Direction>& directions) const;
    std::vector<GridTile*> GetGridTilesFromCoordinateArrays(const std::vector<int>& us,
                                                            const std::vector<int>& vs) const;

    // For the builder. With `serialize`, the tile's stored entry and the layout follow.

    void AddTileAt(GridTile& tile, GridIndex index, bool serialize);
    void RemoveAtIndex(GridIndex index, GridSize size, bool serialize);
    /// Takes a tile off its cells for a move. Until it is put down, the layout lists it where it stood.
    void Lift(GridTile& tile);
    /// Puts the lifted tile down at its `index`.
    void MoveTileFrom(GridTile& tile, GridIndex oldIndex, bool serialize);
    /// The lifted tile will not be put down again.
    void DiscardLifted();
    /// Another tile was lifted from some of these cells and may come back.
    bool IsReservedAgainst(const GridTile& tile, const Footprint& area) const;

    // The layout

    /// Only tiles of registered templates are saved.
    bool CanSerialize(const GridTile& tile) const;
    /// Between these two, additions and moves do not save the layout.
    void StartImport() { deserializing = true; }
    void FinishImport();

    void OnSerialize(StoredDictionary& values) override;
    void OnDeserialize(const StoredDictionary& values) override;

    int sizeU = 100;
    int sizeV = 100;
    /// The width and height of one diamond.
    Vector2 elementSize{100, 50};
    float zNear = -2;
    float zFar = -1;
    /// Puts every way behind every building.
    float zRoadOffset = 1;
    /// A line for each v, of `ElementType`s separated by commas. What is missing or unreadable is water.
    std::string elementTypes;

private:
    friend class GridElement;

    struct LiftedTile {
        Ref<GridTile> tile;
        Footprint home;
        bool mirrored;
    };

    void CreateElements();
    void Mark(const Footprint& area, GridTile* tile);
    SceneObjectManager* Registry() const;
    void SaveLayoutFor(const GridTile& tile);
    /// Adds or removes the one entry of the stored layout, when that leaves what a whole write would leave: the
    /// layout as last written, with nothing changed since and nothing lifted. False when a whole write is needed.
    bool UpdateLayoutEntry(GridIndex anchor, const GridTile* added);
    /// Deletes the stored entry of a tile that has left the grid, and saves the layout without it.
    void Unsave(const GridTile& tile);
    void LoadEntry(SceneObjectManager& registry, const std::string& key, const std::string& text);
    /// For an entry that cannot be built: its building's record in the tree.
    static void ForgetRecordAt(GridIndex anchor);

    std::vector<GridElement> elements;
    Ref<GridOverlay> overlay;
    OrderedMap<GridIndex, Ref<GridTile>> tiles;
    std::optional<LiftedTile> lifted;
    Ref<Serializing> serializing;
    /// The stored layout while it is exactly what a whole write of the tiles would give.
    std::optional<StoredDictionary> writtenLayout;
    bool deserializing = false;
    std::uint64_t unlockChanges = 0;
    std::uint64_t tileChanges = 0;
};

} // namespace KestrelEngine
