/*
 * Checks what the game offers when a price is higher than the balance, and how the exchange office
 * lists its deals. Ask sends a price to the city, whose callback adds each outcome to `answers`;
 * the tests then tap through the popup and compare answers and balance. The expected sums rest on
 * a new city's 40000 cash and 15 gold.
 */
#include "city/special/MTRCurrencyExchangeOffice.h"
#include "ui/PlayerTest.h"
#include "ui/currency/ExchangeButton.h"
#include "ui/currency/MoreCashGoldPopupState.h"
#include "ui/shop/ShopItemsPopupState.h"

using namespace MTR;

namespace Testing {
namespace {

Currencies Money(Decimal cash, Decimal gold) {
    return {{"Cash", cash}, {"Gold", gold}};
}

class MoneyPopupsTest : public PlayerTest {
protected:
    using Answer = std::pair<bool, Currencies>;

    // The answer may come at once or only when the popup is dealt with, so `answers` is in the
    // order of answering.
    void Ask(const Currencies& price, bool goldForCash = true) {
        City().SpendCurrencies(price, goldForCash,
                               [this](bool success, const Currencies& spent) { answers.emplace_back(success, spent); });
        game->Wait(0.3);
    }

    // A refusal reports that nothing was spent.
    const Answer Refused{false, {}};
    std::vector<Answer> answers;
};

// The first way keeps the cash and adds gold for the rest, the second pays all of the cash part in
// gold; a way the balance cannot cover is left out. Even a shortfall of 0.3 costs a whole gold.
// The gold part of a price has no substitute, so being short of it leaves no way at all.
TEST_F(MoneyPopupsTest, GoldStandsInForCashAtItsWorth) {
    const struct {
        const char* what;
        Currencies price, balance;
        std::vector<Currencies> ways;
    } cases[] = {
        {"both ways", Money(50000, 0), Money(30000, 9), {Money(30000, 1), Money(0, 2)}},
        {"cash worth less than a gold", Money(50000, 0), Money(15000, 9), {Money(0, 2)}},
        {"gold only for the rest", Money(50000, 0), Money(30000, 1), {Money(30000, 1)}},
        {"gold cannot replace gold", Money(0, 3), Money(900000, 0), {}},
        {"short by a fraction", Money(200000, 0), Money(199999.7_m, 20), {Money(199999.7_m, 1), Money(0, 10)}},
        {"mixed price", Money(50000, 5), Money(30000, 9), {Money(30000, 6), Money(0, 7)}},
        {"mixed price, short of its gold", Money(50000, 5), Money(90000, 4), {}},
    };
    for (const auto& [what, price, balance, ways] : cases)
        EXPECT_EQ(MoreCashGoldPopupState::WaysToPay(price, balance), ways) << what;
}

TEST_F(MoneyPopupsTest, TheTitleNamesWhatIsShortByMoreWholeUnitsAndNoPictureOfItIsShown) {
    StartPlaying();
    const struct {
        Currencies price, balance;
        const char* title;
    } cases[] = {
        {Money(50000, 0), Money(30000, 9), "You Need More Cash"},
        {Money(0, 3), Money(900000, 0), "You Need More Gold"},
        {Money(50000, 5), Money(49998, 4), "You Need More Cash"},
        {Money(50000, 5), Money(49999, 4), "You Need More Gold"},
        {Money(40000.2_m, 0), Money(40000, 15), "You Need More Gold"},
        {Money(50000, 5), Money(49997.6_m, 3.4_m), "You Need More Gold"},
        {Money(50000, 5), Money(49997.4_m, 3.4_m), "You Need More Cash"},
    };
    for (const auto& [price, balance, title] : cases) {
        SetMoney(balance.GetValue("Cash"), balance.GetValue("Gold"));
        Ask(price);
        EXPECT_TRUE(game->Shows(title)) << title << " for " << price.ToString();
        // Pictures on the buttons that buy more currency are exempt; any other in the top part
        // must be the warning sign.
        for (const SpriteWidget* picture :
             SceneObject::Find("/GUI/MoreCashGoldPopup/Window/Top")->GetComponentsInChildren<SpriteWidget>())
            if (!picture->Object().GetComponentInParent<BuyMoreCurrencyButton>()) {
                EXPECT_EQ(picture->SpriteName(), "warning");
            }
        Tap("MoreCashGoldPopup/Window/CloseButton");
    }
    // Closing the popup answers its request, once for each case.
    EXPECT_EQ(answers.size(), std::size(cases));
}

TEST_F(MoneyPopupsTest, OptionPaysInPlaceOfThePrice) {
    StartPlaying();
    Ask(Money(40000.2_m, 0));
    Tap("PaymentButton");

    // The callback is told what was really paid, 40000 cash and 1 gold, and not the price that was
    // asked.
    EXPECT_EQ(answers, std::vector{Answer(true, Money(40000, 1))});
    EXPECT_EQ(City().Balance(), Money(0, 14));
    EXPECT_EQ(PopupBaseView::PopupCount(), 0);
}

TEST_F(MoneyPopupsTest, OptionThatCanNoLongerBePaidReportsFailure) {
    StartPlaying();
    Ask(Money(50000, 0));
    // The option was offered while there were 15 gold; without them the payment must fail and
    // leave the cash untouched.
    SetMoney(40000, 0);
    Tap("PaymentButton");

    EXPECT_EQ(answers, std::vector{Refused});
    EXPECT_EQ(Cash(), 40000);
    EXPECT_TRUE(game->CanTap("ShopButton"));
}

TEST_F(MoneyPopupsTest, SecondRequestFailsAtOnceAndLeavesTheFirst) {
    StartPlaying();
    // Three gold more than the city has, and gold cannot be replaced, so this popup has no payment
    // button.
    Ask(Money(0, 18));
    Ask(Money(50000, 0));
    EXPECT_EQ(answers, std::vector{Refused});
    EXPECT_TRUE(game->Shows("More Gold"));
    EXPECT_FALSE(game->CanTap("PaymentButton"));

    Tap("BankButton");
    // Leaving for the bank settles the first request as refused, which makes the second entry.
    EXPECT_EQ(answers, (std::vector{Refused, Refused}));
    EXPECT_TRUE(IsOn<ShopItemsPopupState>());
}

TEST_F(MoneyPopupsTest, ExchangeOffersTheActiveDealsAndHintsAtTheNext) {
    StartPlaying();
    auto& office = Part<MTRCurrencyExchangeOffice>("/Island");
    const std::vector<ExchangeDeal> deals{
        {office, 0, 1000, 5, 5400}, {office, 0, 2000, 9, 86400}, {office, 7, 3000, 20, 0}, {office, 8, 4000, 30, 0}};
    PopupManager::Instance()->OpenExchangeOffice(deals);
    game->Wait(0.3);

    std::vector<std::string> rows;
    for (const ExchangeButton* row : SceneObject::FindAll<ExchangeButton>())
        rows.push_back(row->TimeLabel->Text() + " " + row->CashLabel->Text() +
                       (row->Button->IsActiveAndEnabled() ? " button" : ""));
    // The deal that asks for 7 is the next to be reached and offers to unlock; the one after it,
    // at 8, has no active button.
    EXPECT_EQ(rows, (std::vector<std::string>{"1:00:00 1,000 button", "24:00:00 2,000 button", "0:00:00 Unlock button",
                                              "0:00:00 4,000"}));

    // Rows count from 0, so this is the deal for 2,000, which leaves 38,000 of the 40,000.
    Tap("1Deal/ExchangeButton");
    EXPECT_TRUE(office.IsExchanging());
    EXPECT_EQ(Cash(), 38000);
}

} // namespace
} // namespace Testing
