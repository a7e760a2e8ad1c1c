/*
 * Lays out the popup that offers ways to pay when money is short, and the exchange office, where
 * gold and time stand against a price in cash. Both views get a grid and a template for its
 * entries, so neither payment buttons nor deals exist after the layout. The first popup is wired
 * by hand from a layer, a state and a frame, while the second goes through Popup.
 */
#include "app/screens/PopupFrame.h"
#include "app/screens/Screens.h"
#include "ui/currency/CurrencyExchangeOfficePopupView.h"
#include "ui/currency/ExchangeButton.h"
#include "ui/currency/MoreCashGoldPopupView.h"

namespace MTR::Screens {
namespace {

using namespace Kit;

constexpr Vector2 OptionSize{380, 62};
constexpr Vector2 DealSize{640, 70};

// Lays out a verb and up to two amounts joined by a plus. The first currency's icon can change,
// while the second is fixed to gold.
void BuildPaymentButton(SceneObject& object) {
    constexpr float IconSide = 38;
    constexpr TextStyle Amount = Text::Title.Sized(22);
    auto& option = object.AddComponent<BuyMoreCurrencyButton>();
    MakeButton(object.AddComponent<SpriteWidget>("skin/button_orange", OptionSize),
               {&option, &BuyMoreCurrencyButton::OnButtonClicked});
    // The row places its parts one after the other, so they have sizes but no positions.
    SceneObject& face = Row(object, "Face", {0, 4}, 7);
    SnugLabel(face, "Verb", Amount, {120, 40}).SetKey("pay");
    option.Icon1Toggle = CurrencyIcon(face, IconSide);
    option.Amount1Label = SnugLabel(face, "Amount1", Amount, {116, 34});
    option.Plus = SnugLabel(face, "Plus", Amount, {20, 34});
    option.Icon2 = Picture(face, "Icon2", "gold", {}, {IconSide, IconSide});
    option.Amount2Label = SnugLabel(face, "Amount2", Amount, {50, 34});
}

void AddYouNeedMore(Gui& gui) {
    using View = MoreCashGoldPopupView;
    // This state hangs from the root itself and not from "/GUI/FSM", where AddScreen puts its
    // states. That is why view and state are linked by hand below.
    auto& state = gui.root.CreateChild("MoreCashGoldPopupState").AddComponent<MoreCashGoldPopupState>();
    SceneObject& layer = Layer(gui.root, "MoreCashGoldPopup", Gui::PopupDepth).Object();
    auto& view = layer.AddComponent<View>();
    state.View = view;
    view.State = state;

    const PopupFrame frame = PopupFrame::Build(layer, {580, 310}, "");
    frame.closeButton.Clicked.Add(&view, &View::OnCloseClicked);
    // A tap beside the window closes the popup just like the close button.
    frame.overlay.Clicked.Add(&view, &View::OnCloseClicked);
    view.TitleLabel = frame.title;
    view.Background = frame.paper;
    view.Tweens = frame.tweens;

    SceneObject& top = frame.window.CreateChild("Top");
    // The heights below count down from the window's top edge, so the warning and the options stay
    // in place under it, while the bank button keeps to the bottom.
    Anchor::Pin(top, Pivot::Top);
    Picture(top, "Warning", "warning", {-160, -122}, {80, 80});
    Caption(top, "you_need_more_description", Text::Body, {78, -124}, {320, 110});

    view.Grid = top.CreateChild("Options", {0, -236}).AddComponent<UIGridPivot>();
    view.Grid->maxPerLine = 1;
    // One option to a line, 68 apart: the button's 62 and a gap of 6.
    view.Grid->cellHeight = OptionSize.y + 6;
    view.PaymentButtonTemplate = {"PaymentButton", &BuildPaymentButton};
    ButtonWidget& bank = Button(frame.window, "BankButton", Hue::Blue, "go_to_bank", {},
                                {&view, &View::OnGoToBankClicked}, OptionSize, "shop_currencies");
    frame.PinToBottom(bank.Object(), OptionSize.y);
    // The popup starts hidden, and the whole layer must be made active to show it.
    layer.SetActive(false);
}

void BuildDealRow(SceneObject& row) {
    constexpr Vector2 PriceAt{196, 0};
    // Aligned left, so that figures of different length begin at the same place in every deal.
    constexpr TextStyle Figure = Text::Heading.Aligned(TextAlign::Left);
    auto& deal = row.AddComponent<ExchangeButton>();
    // The panel sits on the row itself and the background is a child like the other parts, so the
    // whole deal can be handled through the panel.
    deal.Panel = row.AddComponent<PanelWidget>(DealSize);
    Picture(row, "Row", "skin/row", {}, DealSize);
    Picture(row, "Gold", "gold", {-274, 0}, {54, 54});
    deal.GoldLabel = Label(row, "GoldLabel", Figure.Sized(28), {-192, 0}, {90, 44});
    Picture(row, "Time", "time", {-106, 0}, {40, 40});
    deal.TimeLabel = Label(row, "TimeLabel", Figure.Sized(21), {-8, 0}, {140, 40});

    deal.Button = MakeButton(Picture(row, "ExchangeButton", "skin/button_green", PriceAt, {226, 56}),
                             {&deal, &ExchangeButton::OnExchangeClicked});
    // Beside the button in the hierarchy, because a row without one still shows its price.
    const PriceParts price = Price(row, "Price", Text::Figure, PriceAt + Vector2{0, 4}, 200);
    // Keeps the widget that the price's icon works on, not the icon's own switching part.
    deal.CashIcon = price.icon.target;
    deal.CashLabel = price.amount;
}

void AddExchangeOffice(Gui& gui) {
    using View = CurrencyExchangeOfficePopupView;
    const auto popup =
        Popup<CurrencyExchangeOfficePopupState, View>(gui, "ExchangeOfficePopup", {720, 610}, "exchange_office");
    Caption(popup.window, "exchange_office_explanation", Text::Body.Sized(20), {0, 222}, {DealSize.x, 56});
    // Deals are 75 apart, the row's 70 and a gap of 5, and run down from 150 above the window's
    // middle.
    popup.view.Grid = popup.window.CreateChild("Deals", {0, 150})
                          .AddComponent<GridLayout>(DealSize + Vector2{0, 5}, GridLayout::Direction::Down);
    popup.view.ExchangeCurrencyButtonTemplate = {"Deal", &BuildDealRow};
}

} // namespace

void AddCurrencyPopups(Gui& gui) {
    AddYouNeedMore(gui);
    AddExchangeOffice(gui);
}

} // namespace MTR::Screens
