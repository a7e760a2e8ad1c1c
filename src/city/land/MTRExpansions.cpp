/*
 * Cuts the grid into rectangular blocks, finds the block of a cell, and keeps the tile counts and
 * price figures in the city state. CreateBlocks does its work once, as soon as the island's grid
 * has cells; OnCreate, OnFirstFrame and the lookup by cell each try it. A purchase enters at
 * UnlockBlock, and DidUnlock then tells the builder, saves the counts and drops the price figures.
 * Those are worked out again when one is next asked for. CheckStored tests the same stored keys
 * without needing an instance.
 */
#include "city/land/MTRExpansions.h"

#include "city/land/MTRBuilder.h"
#include "city/state/MTRGameState.h"
#include "core/storage/Storage.h"
#include "core/storage/StoredCheck.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "world/grid/IsometricGrid.h"
#include "world/grid/IsometricIsland.h"

#include <algorithm>

namespace MTR {
namespace {

constexpr char TileTypesKey[] = "unlockedTileTypes";
constexpr char ProfitPerHourKey[] = "MTRExpansions.profitPerHour";
constexpr char UsedElementsKey[] = "MTRExpansions.usedElems";
constexpr char UnusedElementsKey[] = "MTRExpansions.unusedElems";

/// How the blocks divide one axis of the grid.
struct Axis {
    // With size 10 and offset 3 the shift is 7: cells 0 to 2 fall in block 0, and cell 3, as (3 +
    // 7) / 10, begins block 1.
    int BlockOf(int cell) const { return (cell + Shift()) / blockSize; }
    int FirstCell(int block) const { return std::max(0, block * blockSize - Shift()); }
    // The grid's edge cuts the last block short. With 25 cells in the same example, block 3 begins
    // at cell 23 and is 2 wide rather than 10.
    int Width(int block, int cellCount) const { return std::min(cellCount, FirstCell(block + 1)) - FirstCell(block); }
    /// The cells that a narrower first block lacks.
    int Shift() const { return offset > 0 ? blockSize - offset : 0; }

    // Axis is filled by position, so the size must stay ahead of the offset.
    int blockSize;
    int offset;
};

[[noreturn]] void Reject(const std::string& reason, const std::string& field) {
    throw std::invalid_argument(reason + " (" + field + ")");
}

} // namespace

void MTRExpansions::OnCreate() {
    // Comes first, because Axis divides by the block sizes.
    CheckBlockSizes();
    // Must precede CreateBlocks: DidUnlock writes the whole list back, and would replace stored
    // counts that had not been loaded.
    LoadTileTypeCounts();
    MTRGameState& city = *MTRGameState::Instance();
    profitPerHour = city.Get(ProfitPerHourKey, Decimal(NotComputed));
    usedElems = city.Get(UsedElementsKey, NotComputed);
    unusedElems = city.Get(UnusedElementsKey, NotComputed);
    CreateBlocks();
}

void MTRExpansions::CheckBlockSizes() const {
    if (blockSizeU < 1 || blockSizeV < 1)
        Reject("Block size must be at least 1x1.", blockSizeU < 1 ? "blockSizeU" : "blockSizeV");
    // An offset of 10 with size 10 is refused, 9 is allowed. A negative one passes and acts like
    // 0, as Shift tests for more than 0.
    if (blockOffsetU >= blockSizeU || blockOffsetV >= blockSizeV)
        Reject("Block offsets larger than or equal to the block size make no sense.",
               blockOffsetU >= blockSizeU ? "blockOffsetU" : "blockOffsetV");
}

// Reads a list such as "1=40,2=12", type before count. A malformed item is skipped and the rest
// still load; when a type comes twice, the later count wins.
void MTRExpansions::LoadTileTypeCounts() {
    const std::string stored = MTRGameState::Instance()->Get(TileTypesKey, "");
    for (const std::string& item : Strings::SplitNonEmpty(stored, ",")) {
        const std::vector<std::string> pair = Strings::Split(item, '=');
        const auto type = Strings::TryParseInt(pair.front());
        const auto count = Strings::TryParseInt(pair.back());
        // An item without "=" is a single part, which is both front and back, so the numbers alone
        // would not show the mistake.
        if (pair.size() != 2 || !type || !count) {
            Log::Warning(Object().name + "<MTRExpansions>: unlockedTileTypes has bad format: " + stored + ".");
            continue;
        }
        if (unlockedTileCountByType.Contains(*type))
            Log::Warning(
                Format("{0}<MTRExpansions>: unlockedTileCountByType already contains type {1}.", Object().name, *type));
        unlockedTileCountByType.Set(*type, *count);
    }
}

// Returns false while there is no island or its grid has no cells, and can then be called again.
bool MTRExpansions::CreateBlocks() {
    if (grid)
        return true;
    const IsometricIsland* island = IsometricIsland::Current(*this);
    if (!island || !island->grid() || island->grid()->Elements().empty())
        return false;
    // Set before the blocks are made, so that a nested call during an unlock returns at once
    // instead of making them twice.
    grid = island->grid();

    const GridSize cells = grid->Size();
    const Axis alongU{blockSizeU, blockOffsetU};
    const Axis alongV{blockSizeV, blockOffsetV};
    blocksU = alongU.BlockOf(cells.u - 1) + 1;
    blocksV = alongV.BlockOf(cells.v - 1) + 1;
    // GetBlock computes a position as v * blocksU + u, so v must stay the outer loop.
    for (int v = 0; v < blocksV; ++v) {
        for (int u = 0; u < blocksU; ++u) {
            const GridIndex origin(alongU.FirstCell(u), alongV.FirstCell(v));
            const GridSize size(alongU.Width(u, cells.u), alongV.Width(v, cells.v));
            ExpansionBlock& block = *blocks.emplace_back(std::make_unique<ExpansionBlock>(*this, u, v, origin, size));
            if (!block.Unlocked() && block.UnlockByDefault()) {
                block.SetCanUnlock(true);
                // No price is passed, since nothing was paid for a block that is open from the
                // start.
                block.Unlock(std::nullopt);
            }
        }
    }
    // Left until the end, when GetBlock can find every block.
    for (const auto& block : blocks)
        block->UpdateCanUnlock();
    return true;
}

std::vector<ExpansionBlock*> MTRExpansions::Blocks() const {
    std::vector<ExpansionBlock*> all;
    for (const auto& block : blocks)
        all.push_back(block.get());
    return all;
}

ExpansionBlock* MTRExpansions::GetBlock(int u, int v) const {
    const int position = v * blocksU + u;
    // While the blocks are being made, the later ones are not there yet.
    const bool exists = u >= 0 && v >= 0 && u < blocksU && position < std::ssize(blocks);
    return exists ? blocks[position].get() : nullptr;
}

ExpansionBlock* MTRExpansions::GetBlockForIndex(GridIndex index) {
    if (!CreateBlocks()) {
        Log::Warning("Couldn't create expansion blocks.");
        return nullptr;
    }
    // Division rounds towards zero, so without this test cell -1 would count as part of block 0.
    if (!grid->Contains(index))
        return nullptr;
    return GetBlock(Axis{blockSizeU, blockOffsetU}.BlockOf(index.u), Axis{blockSizeV, blockOffsetV}.BlockOf(index.v));
}

bool MTRExpansions::IsUnlockedAt(GridIndex index) {
    const ExpansionBlock* block = GetBlockForIndex(index);
    return block && block->Unlocked();
}

int MTRExpansions::UnlockedBlocks() const {
    return int(std::ranges::count_if(blocks, &ExpansionBlock::Unlocked));
}

int MTRExpansions::UnlockedBlocksWithGold() const {
    return int(std::ranges::count_if(blocks, &ExpansionBlock::UnlockedWithGold));
}

bool MTRExpansions::HaveExpansionsLeft() const {
    return std::ranges::any_of(blocks, &ExpansionBlock::CanUnlock);
}

void MTRExpansions::UnlockBlock(ExpansionBlock& block, const Currencies& price) {
    // The event is raised after a successful unlock. Blocks opened in CreateBlocks do not pass
    // through here and raise none.
    if (block.Unlock(price))
        NewBlockUnlocked(block);
}

void MTRExpansions::DidUnlock(ExpansionBlock& block) {
    // The builder goes first, so any change it makes to the counts is in the list saved below.
    if (auto* rules = dynamic_cast<MTRBuilder*>(IsometricIsland::Current(*this)->builder()))
        rules->ExpansionBlockDidUnlock(*this, block);

    std::vector<std::string> items;
    for (const auto& [type, count] : unlockedTileCountByType)
        items.push_back(Format("{0}={1}", type, count));
    MTRGameState::Instance()->SetValue(TileTypesKey, Strings::Join(",", items));

    // The reset is stored too, or the next start would load figures from before this purchase.
    profitPerHour = usedElems = unusedElems = NotComputed;
    StorePriceVariables();
}

Decimal MTRExpansions::ProfitPerHour() {
    EnsurePriceVariables();
    return profitPerHour;
}

int MTRExpansions::UsedElements() {
    EnsurePriceVariables();
    return usedElems;
}

int MTRExpansions::UnusedElements() {
    EnsurePriceVariables();
    return unusedElems;
}

// Fills in the three figures together if one is not computed. They then stay as they are until the
// next unlock, whatever is built meanwhile. The count needs the grid, so CreateBlocks must have
// succeeded.
void MTRExpansions::EnsurePriceVariables() {
    if (profitPerHour != NotComputed && usedElems != NotComputed && unusedElems != NotComputed)
        return;
    profitPerHour = MTRGameState::Instance()->CalculateProfitPerHour().GetValue(CurrencyNames::Cash).Floor();
    usedElems = unusedElems = 0;
    // Locked cells, cells with a negative type and cells not fully visible count as neither used
    // nor unused.
    for (const GridElement& cell : grid->Elements())
        if (cell.Unlocked() && cell.Type() >= 0 && cell.IsFullyVisible())
            ++(cell.Tile() ? usedElems : unusedElems);
    StorePriceVariables();
}

void MTRExpansions::StorePriceVariables() const {
    MTRGameState& city = *MTRGameState::Instance();
    city.SetValue(ProfitPerHourKey, profitPerHour);
    city.SetValue(UsedElementsKey, usedElems);
    city.SetValue(UnusedElementsKey, unusedElems);
}

int MTRExpansions::GoldCostCounter() const {
    return Storage::Get(StorageLifecycle::Game).Root().Get(GoldCostCounterKey, 0);
}

void MTRExpansions::SetGoldCostCounter(int counter) {
    Storage::Get(StorageLifecycle::Game)
        .Root()
        .Set(GoldCostCounterKey, std::clamp(counter, -MostGoldCostCounter, MostGoldCostCounter));
}

int MTRExpansions::UnlockedLandTiles() const {
    return unlockedTileCountByType.GetOr(ElementType::Land, 0);
}

// Adds up the blocks themselves instead of using the kept counts. Both results are 0 if the blocks
// cannot be made yet.
void MTRExpansions::CountNumberOfUnlockedElementsBruteForce(int& unlockedElements, int& unlockedLandElements) {
    CreateBlocks();
    unlockedElements = unlockedLandElements = 0;
    for (const auto& block : blocks) {
        if (block->Unlocked()) {
            unlockedElements += block->AvailableElements();
            unlockedLandElements += block->LandElements();
        }
    }
}

void MTRExpansions::CheckStored(StoredCheck& check, const StoredDictionary& root) {
    // Once land is bought with gold its count is kept: without it the next block would cost the first price again.
    check.Always(root, GoldCostCounterKey, GoldCostCounterKey);
    check.Expect<int>(root, GoldCostCounterKey, StoredCheck::Between(-MostGoldCostCounter, MostGoldCostCounter));
    for (const auto& [key, entry] : root)
        if (key.starts_with(ExpansionBlock::StorageKeyPrefix)) {
            // Each block, once stored, is stored for good: one missing would lose the land bought.
            check.Member(key);
            // A null would add the block a second time.
            if (const std::optional<StoredDictionary> block = check.ExpectNotNull<StoredDictionary>(root, key)) {
                const StoredCheck::Within within(check, key);
                ExpansionBlock::CheckStored(check, *block);
            }
        }
    const std::optional<StoredDictionary> city = root.Get(MTRGameState::StorageKey).TryAs<StoredDictionary>();
    if (!city)
        return;
    check.Expect<std::string>(*city, TileTypesKey);
    check.Expect<Decimal>(*city, ProfitPerHourKey);
    // NotComputed is allowed because DidUnlock stores it after each unlock.
    for (const char* key : {UsedElementsKey, UnusedElementsKey})
        check.Expect<int>(*city, key, StoredCheck::AtLeast(NotComputed));
}

} // namespace MTR
