#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Template.h"
#include "world/grid/GridTile.h"

namespace KestrelEngine {

class IsometricIsland;
class VehicleManager;

/// Places, moves and removes everything on the grid. The game's build rules override the virtual operations.
///
/// A placement is `BeginBuild` or `BeginMove`, any number of `UpdateBuild`, then `FinishBuild` or `CancelBuild`.
/// A drawing is `BeginRoad`, any number of `UpdateRoad`, then `FinishRoad` or `CancelRoad`.
class Builder : public Component {
public:
    // Placing and moving

    /// Shows a preview on the free spot nearest to the hint, or else to the middle of the view.
    void BeginBuild(const Template& source, GridIndex indexHint = GridIndex::invalid, bool mirrored = false);
    void BeginBuild(const Template& source, bool mirrored) { BeginBuild(source, GridIndex::invalid, mirrored); }
    /// Lifts a placed object, which becomes the preview.
    void BeginMove(SceneObject& object);
    /// An invalid index leaves the preview where it is. Without a preview these do nothing.
    void UpdateBuild(GridIndex newIndex, bool mirrored);
    void UpdateBuild(GridIndex newIndex);
    void UpdateBuild(bool mirrored);
    /// There is a preview and it may stand where it is.
    bool CanBuild();
    /// The placed tile. A preview that may not stand there is cancelled instead, which gives null.
    GridTile* FinishBuild();
    /// A new object is destroyed; a lifted one returns to where and how it stood.
    void CancelBuild();

    bool isBuilding() const { return _currentTile; }
    GridTile* currentTile() const { return _currentTile; }

    // Drawing ways

    void BeginRoad(const Template& source);
    /// Adds a piece, or a crossing where another kind of way lies.
    void UpdateRoad(GridIndex index);
    void FinishRoad();
    /// Removes what was drawn and brings back the pieces that crossings replaced.
    void CancelRoad();
    /// Null, with a logged error, unless the template has a `GridTile` and a `Road`.
    static SceneObject* createRoadObject(const Template& source);

    bool isBuildingRoad() const { return bool(_currentRoadTemplate); }
    /// A `Road::RoadType`; -1 while nothing is drawn.
    int currentRoadType() const { return _currentRoadType; }

    // Without a preview

    /// `forced` ignores the ground and removes what is in the way. It still fails where a lifted object stood.
    bool BuildAt(GridTile& tile, GridIndex index, bool mirrored, bool forced);
    bool BuildAt(const Template& source, GridIndex index, bool mirrored, bool forced);
    /// Does nothing for null.
    void DestroyTile(GridTile* tile);

    // Hiding: the first is for everything but the ways.

    virtual bool tilesHidden() const { return _tilesHidden; }
    virtual void SetTilesHidden(bool hidden);
    virtual bool roadsHidden() const { return _roadsHidden; }
    virtual void SetRoadsHidden(bool hidden);

    // The rules. `suggestion` is true only in the search for a preview's first spot.

    virtual bool CanBuildTile(GridTile& tile, IsometricGrid& grid, GridIndex index, bool mirrored, bool forced,
                              bool suggestion = false);
    virtual bool CanBuildTileOnElement(GridTile& tile, IsometricGrid& grid, GridElement& element,
                                       bool suggestion = false);

    /// Also raised when a moved object is put down, while its status is still `Moving`.
    Event<GridTile&> OnTileBuild;
    /// With the status that it had.
    Event<GridTile&, GridTile::Status> OnTileDestroyed;

protected:
    // `size` is the footprint as it lies on the grid. Lifting counts as destroying, and putting down as building.
    virtual void WillBuildTile(GridTile& /*tile*/, GridIndex /*index*/, GridSize /*size*/, bool /*mirrored*/) {}
    virtual void DidBuildTile(GridTile& /*tile*/, GridIndex /*index*/, GridSize /*size*/, bool /*mirrored*/) {}
    virtual void WillDestroyTile(GridTile& /*tile*/, GridIndex /*index*/, GridSize /*size*/) {}
    virtual void DidDestroyTile(GridTile& /*tile*/, GridIndex /*index*/, GridSize /*size*/) {}

    /// The tile may be mirrored that way, and then lies inside the grid.
    static bool FitsOnGrid(const GridTile& tile, const IsometricGrid& grid, GridIndex index, bool mirrored);
    /// Before a forced placement removes the tile on `cell`.
    static void WarnOfRemoval(const GridTile& tile, GridIndex index, const GridTile& obstacle, GridIndex cell);

    /// The island's; null when it has none.
    IsometricGrid* Grid() const;

private:
    static GridTile* InstantiateTile(const Template& source);

    VehicleManager* Vehicles() const;
    GridIndex StartCell(IsometricGrid& grid, GridSize size, GridIndex hint) const;
    GridIndex FindNearestSpot(GridTile& tile, IsometricGrid& grid, GridIndex start, bool mirrored);
    void UpdateCurrentTile(GridTile& tile, GridIndex index, bool mirrored);
    void CenterViewOn(GridTile& tile) const;
    void ForgetPreview();
    void Place(GridTile& tile, IsometricGrid& grid, GridIndex index, bool mirrored);
    void TakeOffGrid(GridTile& tile, IsometricGrid& grid);
    void Hide(bool ways, bool hidden);

    void DrawCrossing(IsometricGrid& grid, const Road& drawn, GridTile& crossed);
    void Draw(GridTile& piece, GridIndex index, bool forced);
    void EndRoad();
    /// Updates the pictures of the piece and its neighbours, and tells the buildings beside it.
    void NotifyRoadChanged(GridTile& tile);

    Ref<GridTile> _currentTile;
    GridIndex _originalIndex = GridIndex::invalid;
    bool _originalMirrored = false;

    Template _currentRoadTemplate;
    int _currentRoadType = -1;
    std::vector<Ref<GridTile>> _currentRoadTiles;
    std::vector<std::pair<Ref<GridTile>, GridIndex>> _removedRoadTiles;

    bool _tilesHidden = false;
    bool _roadsHidden = false;
};

} // namespace KestrelEngine
