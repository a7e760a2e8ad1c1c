#pragma once

#include "city/land/ExpansionBlock.h"
#include "core/storage/StoredForward.h"
#include "engine/base/Event.h"
#include "engine/scene/Template.h"

namespace KestrelEngine {
class IsometricGrid;
}

namespace MTR {

/// Divides the grid into land blocks, and keeps the figures that their prices depend on.
class MTRExpansions : public Component {
public:
    /// What `OnCreate` and its land blocks read of the city reads, checked as the save file loads (see `StoredCheck`).
    static void CheckStored(StoredCheck& check, const StoredDictionary& root);
    static constexpr char GoldCostCounterKey[] = "ExpansionsGoldCostCounter";
    /// Far beyond what an island's blocks, each bought once, can move it by; the gold price of a block stays an `int`.
    static constexpr int MostGoldCostCounter = 1'000'000;

    int blockSizeU = 10;
    int blockSizeV = 10;
    /// The width of a narrower first block; 0 for none.
    int blockOffsetU = 0;
    int blockOffsetV = 0;
    /// Block coordinates: x is u and y is v.
    std::vector<Vector2> initiallyUnlockedBlocks;
    Template buySignTemplate;

    int BlocksU() const { return blocksU; }
    int BlocksV() const { return blocksV; }
    /// Row by row.
    std::vector<ExpansionBlock*> Blocks() const;
    /// These two give null outside the grid.
    ExpansionBlock* GetBlock(int u, int v) const;
    ExpansionBlock* GetBlockForIndex(GridIndex index);
    bool IsUnlockedAt(GridIndex index);

    /// Counting those that a new city starts with.
    int UnlockedBlocks() const;
    int BoughtBlocks() const { return UnlockedBlocks() - int(initiallyUnlockedBlocks.size()); }
    int UnlockedBlocksWithGold() const;
    bool HaveExpansionsLeft() const;
    bool ExpansionsAreOnSale() const { return false; }

    /// `price` is what has been paid for it.
    void UnlockBlock(ExpansionBlock& block, const Currencies& price);
    Event<ExpansionBlock&> NewBlockUnlocked;

    // The city as it was when the first price was asked for since the last purchase.
    Decimal ProfitPerHour();
    int UsedElements();
    int UnusedElements();
    /// Rises with each block bought for gold and falls with each one bought for cash, within the most either way.
    int GoldCostCounter() const;
    void SetGoldCostCounter(int counter);

    int UnlockedLandTiles() const;
    void DidUnlockTileWithType(int type) { ++unlockedTileCountByType[type]; }
    void CountNumberOfUnlockedElementsBruteForce(int& unlockedElements, int& unlockedLandElements);

    /// The blocks are made as soon as the grid has its cells.
    void OnCreate() override;
    void OnFirstFrame() override { CreateBlocks(); }

private:
    friend class ExpansionBlock;

    static constexpr int NotComputed = -1;

    void CheckBlockSizes() const;
    bool CreateBlocks();
    void LoadTileTypeCounts();
    void DidUnlock(ExpansionBlock& block);
    void EnsurePriceVariables();
    void StorePriceVariables() const;

    Ref<IsometricGrid> grid;
    int blocksU = 0;
    int blocksV = 0;
    std::vector<std::unique_ptr<ExpansionBlock>> blocks;
    Decimal profitPerHour = NotComputed;
    int usedElems = NotComputed;
    int unusedElems = NotComputed;
    OrderedMap<int, int> unlockedTileCountByType;
};

} // namespace MTR
