/*
 * Stores icon requests by key and keeps at most one icon object, made from the winning request's
 * template. Setting or removing a request picks the winner again only if the result could change.
 * A new icon is placed on the picture, turned against the tile's mirroring and given the tile's
 * visibility.
 */
#include "world/grid/GridTileIcon.h"

#include "engine/render/Renderer.h"
#include "world/grid/IsometricGrid.h"

namespace KestrelEngine {
namespace {

void RequireKey(const std::string& key) {
    if (key.empty())
        throw std::invalid_argument("Key can't be null or empty. (key)");
}

} // namespace

void GridTileIcon::SetIcon(const std::string& key, const Template& iconTemplate, int priority,
                           const Clickable::ClickAction& action) {
    RequireKey(key);
    const IconInfo* known = iconInfos.Find(key);
    if (known && known->Template == iconTemplate && known->Priority == priority && known->Action == action)
        return;
    iconInfos.Set(key, {key, iconTemplate, priority, action});

    const IconInfo* current = currentIconInfo();
    // The map already holds the new request here. If it belongs to the current key, it is compared
    // with itself and passes, so an icon whose priority was lowered can give way to another.
    if (!current || priority >= current->Priority)
        RefreshCurrentIcon();
}

void GridTileIcon::RemoveIcon(const std::string& key) {
    RequireKey(key);
    if (iconInfos.Remove(key) && key == currentKey)
        RefreshCurrentIcon();
}

const GridTileIcon::IconInfo* GridTileIcon::FindBest() const {
    const IconInfo* best = nullptr;
    for (const auto& [key, info] : iconInfos) {
        // The comparison is strict, so among equals the first in the map's order stays.
        if (!best || info.Priority > best->Priority)
            best = &info;
        else if (info.Priority == best->Priority)
            Log::Warning("Multiple icons with the same priority are set on tile " + ToString());
    }
    return best;
}

void GridTileIcon::RefreshCurrentIcon() {
    const IconInfo* best = FindBest();
    currentKey = best ? best->Key : "";
    if (best && best->Template == shownTemplate)
        return;
    DestroyCurrentIcon();
    // A winning request with an empty template shows nothing, yet still keeps those of lower
    // priority from showing.
    if (best && best->Template)
        Show(*best);
}

void GridTileIcon::DestroyCurrentIcon() {
    if (_icon)
        _icon->Destroy();
    _icon = nullptr;
    shownTemplate = nullptr;
}

void GridTileIcon::Show(const IconInfo& info) {
    shownTemplate = info.Template;
    _icon = info.Template.Instantiate(&Object());
    if (info.Action)
        Clickable::Instance(*_icon).OnClickEvent.Add(info.Action);
    StandOnPicture();
    // A new object knows nothing of the tile's state, so mirroring and hiding are applied here as
    // well as when they change.
    KeepUnmirrored();
    OnGridTileHiddenChanged();
}

void GridTileIcon::StandOnPicture() {
    const auto* picture = Object().GetComponent<Renderer>();
    if (!picture)
        return _icon->SetLocalPosition({});

    const Bounds bounds = picture->bounds();
    float depth = bounds.center.z;
    if (const auto* tile = Object().GetComponent<GridTile>(); tile && tile->element()) {
        const IsometricGrid& grid = *tile->grid();
        // One step of u + v changes the depth by (zNear - zFar) / (sizeU + sizeV); half a step
        // puts the icon in front of its own picture but short of the next row. With depths 10 to 0
        // on a 50x50 grid that is -0.05.
        depth += (grid.zNear - grid.zFar) / float(grid.sizeU + grid.sizeV) * 0.5f;
    }
    _icon->SetPosition({bounds.center.x, bounds.Max().y, depth});
}

void GridTileIcon::KeepUnmirrored() {
    if (!_icon)
        return;
    const Vector2 scale = _icon->LocalScale();
    // Takes the sign of the tile's scale: -1 times -1 shows as 1. Only the sign is replaced, so
    // repeated calls do no harm and the icon's size is kept.
    _icon->SetLocalScale({std::copysign(scale.x, Object().LocalScale().x), scale.y});
}

void GridTileIcon::OnGridTileHiddenChanged() {
    if (const auto* tile = Object().GetComponent<GridTile>(); tile && _icon)
        GridTile::SetShown(*_icon, !tile->hidden());
}

} // namespace KestrelEngine
