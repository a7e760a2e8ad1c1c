/*
 * Takes a block of land from locked to sold. Construction restores the stored state and counts the
 * cells; after that the neighbours decide whether the block is for sale, and the buy sign follows.
 * A click on the sign requests the purchase, and unlocking records it, leaves a chest, refreshes
 * the block and its neighbours and then tells the parent. The parent also holds the gold counter,
 * which purchases move and later prices depend on.
 */
#include "city/land/ExpansionBlock.h"

#include "city/controller/CityPopups.h"
#include "city/economy/MTRGameConstants.h"
#include "city/economy/MTRVariables.h"
#include "city/land/MTRBuySign.h"
#include "city/land/MTRExpansions.h"
#include "city/state/MTRGameState.h"
#include "core/storage/Storage.h"
#include "core/storage/StoredCheck.h"
#include "engine/base/Format.h"
#include "engine/base/Math.h"
#include "engine/base/Random.h"
#include "world/building/Scenery.h"
#include "world/grid/IsometricGrid.h"
#include "world/grid/IsometricIsland.h"
#include "world/input/Clickable.h"
#include "world/placement/Builder.h"

namespace MTR {
namespace {

using CurrencyNames::Cash;
using CurrencyNames::Gold;

constexpr float LeastVisibleFraction = 0.5f;
constexpr int LargeChestGold = 10;
constexpr int BlocksPerLargeChest = 10;
constexpr int LowestCounterAfterGold = -3;
constexpr int BaseGoldPrice = 25;
constexpr int LeastGoldPrice = 10;
constexpr int GoldPriceStep = 5;

Decimal RoundUpTo(Decimal step, Decimal value) {
    // A step of 5 turns 28 into 30 and leaves 30 as it is.
    return step * (value / step).Ceiling();
}

/// What the city would earn in an hour with half of its free land built up as well.
Decimal ExpectedProfitPerHour(MTRExpansions& land) {
    // Small incomes are priced as if they were the minimum. The test for used land also keeps the
    // division below from dividing by zero.
    if (land.UsedElements() <= 0 || land.ProfitPerHour() <= MTRGameConstants::MinProfitPerHourForCashCost)
        return MTRGameConstants::MinProfitPerHourForCashCost;
    // An income of 240000 from 100 used cells, with 50 unused, gives 240000 / 100 * (100 + 25) =
    // 300000.
    return land.ProfitPerHour().ToInt64() / land.UsedElements() * (land.UsedElements() + land.UnusedElements() / 2);
}

Builder& BuilderOf(const MTRExpansions& land) {
    return *IsometricIsland::Current(land)->builder();
}

} // namespace

ExpansionBlock::ExpansionBlock(MTRExpansions& parent, int u, int v, GridIndex origin, GridSize size)
    : parent(parent), u(u), v(v), origin(origin), size(size),
      state(Storage::Get(StorageLifecycle::Game).GetDictionary(Format("{0}{1},{2}]", StorageKeyPrefix, u, v))) {
    unlocked = state.Get(UnlockedKey, false);
    // Both keys are written back at once, so that the record has them even for a block that has
    // never been bought.
    state.Set(UnlockedKey, unlocked);
    state.Set(BoughtForKey, state.Get(BoughtForKey));

    for (int row = 0; row < size.v; ++row) {
        for (int column = 0; column < size.u; ++column) {
            GridElement& cell = parent.grid->Item(origin.u + column, origin.v + row);
            // The block's stored state decides here, and its cells take their lock flag from it.
            cell.SetUnlocked(unlocked);
            cells.push_back(&cell);
            // Each test adds 0 or 1. The counts are taken only here, so the fractions, the price
            // and the place of the sign rest on the cells as they are at construction.
            availableElements += cell.Type() >= 0;
            landElements += cell.Type() == ElementType::Land;
            visibleElements += cell.IsVisible();
        }
    }
}

bool ExpansionBlock::UnlockedWithGold() const {
    // A block with no stored payment, whether locked or given for free, counts as not bought with
    // gold.
    return state.Get(BoughtForKey, Currencies::Zero()).ContainsPositive(Gold);
}

bool ExpansionBlock::UnlockByDefault() const {
    return std::ranges::any_of(parent.initiallyUnlockedBlocks,
                               [this](Vector2 block) { return int(block.x) == u && int(block.y) == v; });
}

bool ExpansionBlock::CanUnlock() const {
    // The flag alone is not enough: of 64 cells, at least 32 must lie within the island's bounds.
    return canUnlock && VisibleFraction() >= LeastVisibleFraction;
}

std::vector<ExpansionBlock*> ExpansionBlock::Neighbours() const {
    std::vector<ExpansionBlock*> neighbours;
    for (Direction direction : AllDirections) {
        const GridIndex next = GridIndex(u, v).Step(direction);
        // At the edge of the land there is no block in some directions, and those are left out.
        if (ExpansionBlock* block = parent.GetBlock(next.u, next.v))
            neighbours.push_back(block);
    }
    return neighbours;
}

void ExpansionBlock::UpdateCanUnlock() {
    // A block that is all open sea never gets past this, which also spares `SignCell` a division
    // by zero. The flag must be set before `CanUnlock` is asked below.
    canUnlock = availableElements > 0 && !unlocked && std::ranges::any_of(Neighbours(), &ExpansionBlock::Unlocked);
    // Acts only when sign and state disagree, so repeated calls are harmless. On removal the
    // pointer is emptied before the tile is destroyed, so code that runs meanwhile finds no sign.
    if (CanUnlock() && !buySign)
        PutUpSign();
    else if (!CanUnlock() && buySign)
        BuilderOf(parent).DestroyTile(std::exchange(buySign, nullptr));
}

// The mean position of the cells that are not open sea, rounded up: columns 4 to 7 average 5.5 and
// give 6.
GridIndex ExpansionBlock::SignCell() const {
    GridIndex sum;
    for (const GridElement* cell : cells)
        if (cell->Type() >= 0)
            sum = {sum.u + cell->Index().u, sum.v + cell->Index().v};
    const float count = float(availableElements);
    return {Math::CeilToInt(float(sum.u) / count), Math::CeilToInt(float(sum.v) / count)};
}

void ExpansionBlock::PutUpSign() {
    Builder& builder = BuilderOf(parent);
    const IsometricGrid& grid = *parent.grid;
    const GridIndex cell = SignCell();
    // A rock on the second cell would hide the sign.
    for (GridIndex cleared : {cell, cell.Step(Direction::South)})
        if (GridTile* tile = grid.TileAt(cleared); tile && tile->Object().GetComponent<Scenery>())
            builder.DestroyTile(tile);

    // Only scenery was cleared away, so a tile of another kind on the cell still prevents the
    // sign.
    if (grid.TileAt(cell) || !builder.BuildAt(parent.buySignTemplate, cell, false, true)) {
        Log::Error("CANNOT BUILD BUY SIGN");
        // The block stays for sale without a sign, and the next `UpdateCanUnlock` tries again.
        return;
    }
    buySign = grid.TileAt(cell);
    Clickable::Instance(*buySign).OnClickEvent.Add(this, &ExpansionBlock::OnBuySignClick);
}

void ExpansionBlock::OnBuySignClick(SceneObject& /*target*/) {
    CityPopups::RequestLandPurchase(*this);
}

Currencies ExpansionBlock::CalculatePrice() const {
    using namespace MTRGameConstants;
    const Decimal share(AvailableFraction());
    // With four blocks bought this is 0.75 + 0.22 * 4 = 1.63 hours.
    const Decimal hours = BaseRoiExpansion + ExtraRoiExpansion * parent.BoughtBlocks();
    const Decimal cash = ExpectedProfitPerHour(parent) * hours * share * MTRVariables::FactorForExpansionCostsCash();
    // A counter of 2 gives 25 + 10 = 35, and a share of 0.8 makes that 28, which is rounded up to
    // 30 below. From a counter of -3 downwards the price before the share stays at 10.
    const Decimal gold = share * std::max(LeastGoldPrice, BaseGoldPrice + GoldPriceStep * parent.GoldCostCounter());
    // Three significant digits, of which the last is 0 or 5.
    const Decimal cashStep(cash > 0 ? 5 * std::pow(10.0, std::floor(std::log10(cash.ToDouble())) - 2) : 1);
    // For 203750 cash the step is 5 * 10^(5 - 2) = 5000, and the price becomes 205000.
    return {{Cash, RoundUpTo(cashStep, cash)}, {Gold, RoundUpTo(GoldPriceStep, gold)}};
}

bool ExpansionBlock::Unlock(const std::optional<Currencies>& spent) {
    if (unlocked || !CanUnlock())
        return false;
    // Set before the updates below, because this block and its neighbours read it to decide what
    // is for sale.
    unlocked = true;
    state.Set(UnlockedKey, true);
    state.Set(BoughtForKey, spent);

    if (spent && !spent->IsEmpty()) {
        const bool withGold = spent->ContainsPositive(Gold);
        const int counter = parent.GoldCostCounter();
        // Paying with gold makes the next gold price dearer, paying with cash makes it cheaper.
        // Many cash purchases can take the counter to -8; one with gold then lifts it straight to
        // -3, not -7, so that the next one raises the price again.
        parent.SetGoldCostCounter(withGold ? std::max(LowestCounterAfterGold, counter + 1) : counter - 1);
        // Must come before `UpdateCanUnlock`, which takes down the sign that hands out the gold.
        LeaveChest(withGold);
    }
    UpdateCanUnlock();
    for (ExpansionBlock* neighbour : Neighbours())
        neighbour->UpdateCanUnlock();
    parent.DidUnlock(*this);
    return true;
}

void ExpansionBlock::LeaveChest(bool boughtWithGold) {
    const int bought = parent.BoughtBlocks();
    int gold = bought == 1 || bought % BlocksPerLargeChest == 0 ? LargeChestGold : Random::Range(1, 6);
    if (boughtWithGold)
        gold *= 2;
    // Taken off after the doubling, and never from a single gold: 10 paid for with gold becomes
    // 20, then 19, while 1 stays 1.
    if (MTRGameState::HasReducedGoldRewards() && gold >= 2)
        --gold;

    // If the sign could not be built, the gold goes straight to the city and is not lost.
    if (MTRBuySign* sign = buySign ? buySign->Object().GetComponent<MTRBuySign>() : nullptr)
        sign->Buy(PlingType::Gold, Gold, gold);
    else
        MTRGameState::Instance()->EarnCurrencies({Gold, gold});
}

std::string ExpansionBlock::ToString() const {
    return Format("[ExpansionBlock: U={0}, V={1}, Origin={2}, Size={3}, Unlocked={4}]", u, v, origin, size, unlocked);
}

void ExpansionBlock::CheckStored(StoredCheck& check, const StoredDictionary& state) {
    for (const char* key : {UnlockedKey, BoughtForKey})
        check.Always(state, key, key);
    check.Expect<bool>(state, UnlockedKey);
    check.Expect<Currencies>(state, BoughtForKey);
}

} // namespace MTR
