#pragma once

#include "core/economy/Currencies.h"
#include "core/storage/StoredContainers.h"
#include "engine/base/Ref.h"
#include "world/grid/GridIndex.h"

namespace Vantor {
class SceneObject;
}

namespace KestrelEngine {
class GridElement;
class GridTile;
} // namespace KestrelEngine

namespace MTR {

class MTRExpansions;

/// One rectangle of land. It is locked, then for sale once a neighbour is unlocked, and then unlocked for good.
class ExpansionBlock : public Trackable {
public:
    /// What its constructor reads, checked as the save file loads (see `StoredCheck`).
    static void CheckStored(StoredCheck& check, const StoredDictionary& state);
    static constexpr char StorageKeyPrefix[] = "Expansion[";
    static constexpr char UnlockedKey[] = "Unlocked";
    static constexpr char BoughtForKey[] = "BoughtFor";

    ExpansionBlock(MTRExpansions& parent, int u, int v, GridIndex origin, GridSize size);

    int U() const { return u; }
    int V() const { return v; }
    /// Its cell with the smallest u and v.
    GridIndex Origin() const { return origin; }
    GridSize Size() const { return size; }
    /// Row by row.
    const std::vector<GridElement*>& Cells() const { return cells; }

    /// Its cells that are not open sea, that lie within the island's bounds, and that are land.
    int AvailableElements() const { return availableElements; }
    int VisibleElements() const { return visibleElements; }
    int LandElements() const { return landElements; }
    float AvailableFraction() const { return float(availableElements) / float(cells.size()); }
    float VisibleFraction() const { return float(visibleElements) / float(cells.size()); }

    bool Unlocked() const { return unlocked; }
    bool UnlockedWithGold() const;
    bool UnlockByDefault() const;
    /// It is for sale.
    bool CanUnlock() const;
    void SetCanUnlock(bool value) { canUnlock = value; }
    /// Follows the neighbours, and puts the buy sign up or takes it down.
    void UpdateCanUnlock();
    /// Null unless it is for sale.
    GridTile* BuySign() const { return buySign; }

    /// The price in cash and the price in gold; the player pays one of them.
    Currencies CalculatePrice() const;
    /// False unless it is for sale. A block that was paid for comes with a chest.
    bool Unlock(const std::optional<Currencies>& spent);

    std::string ToString() const;

private:
    std::vector<ExpansionBlock*> Neighbours() const;
    GridIndex SignCell() const;
    void PutUpSign();
    void OnBuySignClick(SceneObject& target);
    void LeaveChest(bool boughtWithGold);

    MTRExpansions& parent;
    int u;
    int v;
    GridIndex origin;
    GridSize size;
    StoredDictionary state;
    std::vector<GridElement*> cells;
    int availableElements = 0;
    int visibleElements = 0;
    int landElements = 0;
    bool unlocked = false;
    bool canUnlock = false;
    Ref<GridTile> buySign;
};

} // namespace MTR
