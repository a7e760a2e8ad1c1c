/*
 * Sells a block of land. SetBlock stores the block with its price, and BuyWith later spends the
 * part of that price in the chosen currency. The block is unlocked in the spending callback, and
 * only if the payment succeeded.
 */
#include "ui/shop/BuyExpansionPopupState.h"

#include "city/economy/CurrencyNames.h"
#include "city/land/MTRExpansions.h"
#include "city/state/MTRGameState.h"
#include "engine/base/Format.h"
#include "life/achievements/MTRAchievementManager.h"
#include "services/analytics/GameEvents.h"
#include "services/analytics/Trackers.h"
#include "ui/popups/FindOnIsland.h"
#include "ui/shop/BuyExpansionPopupView.h"
#include "world/grid/IsometricIsland.h"

namespace MTR {

void BuyExpansionPopupState::Init() {
    PopupBaseState::Init();
    expansions = FindOnIsland<MTRExpansions>();
}

void BuyExpansionPopupState::SetBlock(ExpansionBlock* block) {
    // A null block is stored too, so that BuyWith refuses instead of selling the block before it.
    _block = block;
    if (!block)
        return Log::Warning("ExpansionBlock is null");
    _price = block->CalculatePrice();
    ViewAs<BuyExpansionPopupView>().SetPrice(_price);
}

bool BuyExpansionPopupState::BuyWith(const std::string& currency) {
    const std::string cancelled = ", buying will be cancelled";
    if (!_block) {
        Log::Warning("Buying unknown block" + cancelled);
        return false;
    }
    if (!IsometricIsland::Current(*this)) {
        Log::Error("Cannot find island object" + cancelled);
        return false;
    }
    if (!MTRGameState::IsAvailable()) {
        Log::Error("Game state is not known" + cancelled);
        return false;
    }

    // Of a price of 10 gold and 5,000 cash, buying with gold asks for the 10 gold alone.
    const Currencies toSpend(currency, _price.GetValue(currency));
    // `toSpend` is copied because the answer may come after BuyWith has returned. The popup closes
    // on a failure too.
    const auto settle = [this, toSpend](bool success, const Currencies& spent) {
        if (success)
            Unlock(toSpend, spent);
        ClosePopup();
    };
    return MTRGameState::Instance()->SpendCurrencies(toSpend, false, {this, settle});
}

void BuyExpansionPopupState::Unlock(const Currencies& price, const Currencies& spent) {
    expansions->UnlockBlock(*_block, price);
    AchievementDefinition& bought = FindOnIsland<MTRAchievementManager>()->Expansions();
    bought.Add(1);
    // Tests what was really spent, which can differ from the price asked. The count was raised
    // above, so the number reported includes this purchase.
    if (spent.ContainsPositive(CurrencyNames::Gold))
        Trackers::Instance().Track(
            MinGold("Expansion", spent.GetValue(CurrencyNames::Gold).ToInt(), Format("#{0}", bought.Value())));
}

} // namespace MTR
