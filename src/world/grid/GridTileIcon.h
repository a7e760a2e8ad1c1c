#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/scene/Template.h"
#include "world/grid/GridTile.h"
#include "world/input/Clickable.h"

namespace KestrelEngine {

/// Keeps the icons asked for on one tile, by key, and shows the one of the highest priority on top of its picture.
///
///     GridTileIcon::Instance(*this).SetIcon("Profit", profitIcon, 50, {this, &Shop::ClickHandler});
class GridTileIcon : public Component, public ITileListener {
public:
    static constexpr int HighestPriority = 1000;
    static constexpr int HighPriority = 100;
    static constexpr int NormalPriority = 0;
    static constexpr int LowPriority = -100;
    static constexpr int LowestPriority = -1000;

    struct IconInfo {
        std::string Key;
        Vantor::Template Template;
        int Priority = NormalPriority;
        Clickable::ClickAction Action;
    };

    /// Added when missing.
    static GridTileIcon& Instance(SceneObject& object) { return object.GetOrAddComponent<GridTileIcon>(); }
    static GridTileIcon& Instance(const Component& component) { return Instance(component.Object()); }

    /// These throw `std::invalid_argument` for an empty key.
    virtual void SetIcon(const std::string& key, const Template& iconTemplate, int priority,
                         const Clickable::ClickAction& action = {});
    virtual void RemoveIcon(const std::string& key);

    virtual void RefreshCurrentIcon();
    virtual void DestroyCurrentIcon();
    void OnGridTileHiddenChanged() override;

    /// The request being shown and its object; null when there is none.
    const IconInfo* currentIconInfo() const { return iconInfos.Find(currentKey); }
    SceneObject* icon() const { return _icon; }

    /// Undoes the tile's mirroring, so that digits and symbols read the right way round.
    void KeepUnmirrored();

private:
    const IconInfo* FindBest() const;
    void Show(const IconInfo& info);
    void StandOnPicture();

    Ref<SceneObject> _icon;
    Template shownTemplate;
    OrderedMap<std::string, IconInfo> iconInfos;
    std::string currentKey;
};

} // namespace KestrelEngine
