#pragma once

#include "engine/scene/SceneObject.h"
#include "world/grid/ElementType.h"
#include "world/grid/Footprint.h"

namespace Vantor {
class Collider2D;
class SpriteRenderer;
} // namespace Vantor

namespace KestrelEngine {

class GridElement;
class IsometricGrid;
class Road;

/// The component of everything that can stand on the grid. The builder drives it, and the `ITileListener`s on its
/// object hear of the changes.
class GridTile : public Component {
public:
    enum class Status { None, Preview, Moving, Created, Destroyed };

    void OnCreate() override;

    Status status() const { return _status; }
    void SetStatus(Status value);

    /// The anchor: the covered cell with the largest u and v. Invalid until it is previewed or placed.
    GridIndex index() const { return _index; }
    void SetIndex(GridIndex value) { _index = value; }
    bool mirrored() const { return _mirrored; }
    void SetMirrored(bool value) { _mirrored = value; }

    /// The template's footprint, and the footprint as it lies on the grid.
    GridSize size() const { return {gridSizeU, gridSizeV}; }
    GridSize currentSize() const { return size().MirroredIf(_mirrored); }
    Footprint footprint() const { return {_index, currentSize()}; }
    GridPoint middle() const;

    /// Its picture and collider are off. Never true unless `canHide`.
    bool hidden() const { return _hidden; }
    void SetHidden(bool value);

    /// The grid above its object, and the cell at its anchor; null while there is none.
    IsometricGrid* grid() const;
    GridElement* element() const;

    // Of the same object; each may be null.
    SpriteRenderer* Renderer() const { return renderer; }
    void SetRenderer(SpriteRenderer* value);
    Vantor::Collider2D* Collider2D() const { return collider; }
    void SetCollider2D(Vantor::Collider2D* value);
    Road* road() const { return _road; }

    /// Puts the object where `index` and `mirrored` say.
    void UpdateTransform();

    /// Switches an object's own picture and collider on or off, but not its children's.
    static void SetShown(SceneObject& object, bool shown);

    int gridSizeU = 1;
    int gridSizeV = 1;
    bool canMirror = true;
    bool canHide = true;
    /// Of the picture, from the footprint's bottom corner.
    Vector2 offset;
    int requiredGridType = MTREnums::ElementType::Land;

private:
    Status _status = Status::None;
    bool _mirrored = false;
    GridIndex _index = GridIndex::invalid;
    bool _hidden = false;
    Ref<SpriteRenderer> renderer;
    Ref<Vantor::Collider2D> collider;
    Ref<Road> _road;
    mutable Ref<IsometricGrid> _grid;
};

/// The messages that a `GridTile` sends to its own object.
class ITileListener {
public:
    virtual void OnGridTileStatusChanged(GridTile::Status /*oldStatus*/) {}
    virtual void OnGridTileHiddenChanged() {}

protected:
    ~ITileListener() = default;
};

} // namespace KestrelEngine
