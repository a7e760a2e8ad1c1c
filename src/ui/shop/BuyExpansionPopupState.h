#pragma once

#include "core/economy/Currencies.h"
#include "ui/popups/PopupBaseState.h"

namespace MTR {

class ExpansionBlock;
class MTRExpansions;

/// Offers a block of land, for gold or for cash.
class BuyExpansionPopupState : public PopupBaseState {
public:
    void Init() override;

    ExpansionBlock* Block() const { return _block; }
    /// Works out its price and shows it.
    void SetBlock(ExpansionBlock* block);
    /// In both currencies, of which one is paid.
    const Currencies& Price() const { return _price; }

    /// True when it was paid at once. Short of money, the popup closes when the you-need-more popup has answered.
    bool BuyWith(const std::string& currency);

private:
    void Unlock(const Currencies& price, const Currencies& spent);

    Ref<ExpansionBlock> _block;
    Currencies _price;
    Ref<MTRExpansions> expansions;
};

} // namespace MTR
