/*
 * Turns the figures it is given into labels, bars and sprites. It subscribes to nothing: HUDState
 * pushes each change. The video, invite and Christmas buttons are switched by their own setters
 * and the other progress buttons by UpdateAchievements, which first takes off the room that those
 * three use, so a setter has to run before it. Video rewards go the other way: they write to the
 * saved balance and then set the label themselves.
 */
#include "ui/hud/HUDView.h"

#include "city/economy/CurrencyNames.h"
#include "city/state/MTRGameState.h"
#include "core/economy/Formatter.h"
#include "engine/base/Format.h"
#include "engine/widgets/Anchor.h"
#include "life/settings/MTRSettings.h"

namespace MTR {
namespace {

/// Shown by other rules than the rest, and named to sort in this order.
constexpr AchievementType SpecialButtons[] = {AchievementType::ChristmasGifts, AchievementType::InviteFriends,
                                              AchievementType::WatchVideoAds};

// From 0.75 up to and including 1 the face is neutral: 0.7 is sad, 0.9 is ok and 1.2 is happy.
const char* SmileyFor(float happinessPerHome) {
    constexpr float SadBelow = 0.75f;
    return happinessPerHome < SadBelow ? "smiley_sad" : happinessPerHome > 1 ? "smiley_happy" : "smiley_ok";
}

/// The object in the saved tree itself, so that editing it raises nothing.
Currencies& StoredBalance() {
    return *MTRGameState::GetDictionary().GetOrAddRecord<Currencies>(MTRGameState::BalanceKey);
}

// Adds to what is stored, so 250 becomes 1250. The label is set here because this change raises no
// event that would redraw it.
Decimal PayVideoReward(const char* currency, LabelWidget& label) {
    const Decimal total = StoredBalance().GetValue(currency) + HUDView::VideoReward;
    StoredBalance().SetValue(currency, total);
    label.SetText(total.ToString());
    return total;
}

} // namespace

void HUDView::Open() {
    GUIView::Open();
    // The setting's event tells only of changes, so each opening reads the present value.
    SetChristmasButton();
}

void HUDView::UpdateLevel(MTRGameState& city) {
    LevelLabel->SetText(Formatter::Instance().Integer(city.Level()));
    UpdateLevelProgress(city);
}

void HUDView::UpdateLevelProgress(MTRGameState& city) {
    LevelProgressLabel->SetText(Formatter::Instance().Percentage(city.LevelProgress()));
    LevelProgressbar->SetValue(city.LevelProgress());
}

void HUDView::UpdateBalance(MTRGameState& city) {
    const Currencies balance = city.Balance();
    MoneyLabel->SetText(Formatter::Instance().GameCurrency(balance.GetValue(CurrencyNames::Cash), 0));
    GoldLabel->SetText(Formatter::Instance().GameCurrency(balance.GetValue(CurrencyNames::Gold), 0));
    // Refresh has no key for the progress towards the next level, so it is redrawn with the
    // balance as well as with the level.
    UpdateLevelProgress(city);
}

void HUDView::UpdateHappiness(int happiness, int housing) {
    // Negative happiness counts as 0, and without housing the ratio is 0 too. In that case the
    // sprite below stays neutral instead of sad. With 120 happiness for 100 homes the label shows
    // 120 % and the face is happy.
    const float ratio = housing == 0 ? 0 : std::max(0.f, float(happiness) / float(housing));
    HappynessLabel->SetText(Formatter::Instance().Percentage(ratio));
    HappynessSprite->SetSpriteName(housing == 0 ? "smiley_ok" : SmileyFor(ratio));
    HappynessProgressbar->SetValue(ratio);
}

void HUDView::UpdatePopulation(float progress, int population, int housing) {
    PopulationLabel->SetText(Format("{0}/{1}", population, housing));
    PopulationProgressbar->SetValue(progress);
}

void HUDView::UpdateEmployees(float progress, int employees, int jobs) {
    JobsLabel->SetText(Format("{0}/{1}", employees, jobs));
    JobsProgressbar->SetValue(progress);
}

void HUDView::UpdatePower(float progress, const std::string& text) {
    PowerLabel->SetText(text);
    PowerProgressbar->SetValue(progress);
    // HUDState caps the value at 1, so anything below means a shortage: 39 of 40 gives 0.975 and
    // the warning icon.
    PowerSprite->SetSpriteName(progress < 1 ? "icon_power_needed" : "power");
}

void HUDView::AddCurBack() {
    CurrencyNum = PayVideoReward(CurrencyNames::Cash, *MoneyLabel);
}

void HUDView::AddGoldBack() {
    GoldNum = PayVideoReward(CurrencyNames::Gold, *GoldLabel);
}

void HUDView::AddMoney() {
    StoredBalance().SetValue(CurrencyNames::Gold, VideoReward);
    GoldLabel->SetText(ToText(VideoReward));
}

void HUDView::SetSale(const std::string& type) {
    constexpr std::pair<const char*, const char*> Icons[] = {{"", "market"},        {"market", "market"},
                                                             {"private", "sale"},   {"cash", "sale_cash"},
                                                             {"gold", "sale_gold"}, {"expansions", ""}};
    // The types differ from each other, so at most one row sets the icon.
    for (const auto& [saleType, icon] : Icons)
        if (type == saleType)
            SaleIcon->SetNormalSprite(icon);
}

void HUDView::UpdateSaleExpiration(const std::string& timeleft) {
    SaleLabel->Object().SetActive(!timeleft.empty());
    SaleLabel->SetText(timeleft);
}

void HUDView::CheckOverlappingButtons() {
    constexpr float BarHeightsDown = 1.25f;
    SceneObject& sale = SaleIcon->Object();
    const Widget& goldBar = *GoldProgressbar->Object().GetComponent<Widget>();
    // The step is relative to where the icon is now: a bar 40 high moves it down by 50. Once the
    // two no longer overlap, later checks leave it there.
    if (sale.GetComponent<Widget>()->WorldRect().Overlaps(goldBar.WorldRect()))
        sale.SetLocalPosition(sale.LocalPosition() - Vector3{0, BarHeightsDown * goldBar.Height()});
}

void HUDView::AchievementShown(const AchievementDefinition& achievement, bool animated) {
    // Not every achievement has a button. The mark is on as long as the player has not seen the
    // level.
    if (AchievementButton* button = GetButtonFor(achievement))
        button->SetMark(!achievement.Shown(), animated);
}

void HUDView::UpdateAchievements(const AchievementManager::Definitions& sorted) {
    // Each true counts as one place taken: with the video button and Christmas on, 6 leaves 4 for
    // the others. Christmas is counted by the setting, not by its button.
    int room = MAX_VISIBLE_ACHIEVEMENTS - IsShown(AchievementType::WatchVideoAds) -
               IsShown(AchievementType::InviteFriends) - MTRSettings::Instance().IsChristmas();
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        AchievementButton* button = GetButtonFor(*sorted[i]);
        if (!button)
            continue;
        // The position among the special buttons, or 3 when it is not one of them.
        std::size_t rank = std::ranges::find(SpecialButtons, button->Achievement) - SpecialButtons;
        if (rank == std::size(SpecialButtons)) {
            // Only a button that is shown uses up room, so inactive achievements in between do not
            // push out later ones.
            const bool shown = sorted[i]->IsActive() && room > 0;
            button->Object().SetActive(shown);
            room -= shown;
            // Ordinary buttons come after the special ones, in the order of the list: the first
            // entry gets 3 and the third 5.
            rank += i;
        }
        // Special buttons are renamed too, but their visibility is left to their setters.
        button->Object().name = ToText(rank) + KeyOf(button->Achievement);
    }
    // Has to follow the renaming, as the grid sorts by name.
    Grid->Reposition();
}

AchievementButton* HUDView::GetButtonFor(AchievementType type) const {
    for (AchievementButton* button : AchievementButtons)
        if (button->Achievement == type)
            return button;
    return nullptr;
}

AchievementButton* HUDView::GetButtonFor(const AchievementDefinition& achievement) const {
    for (AchievementButton* button : AchievementButtons)
        if (achievement.Key == KeyOf(button->Achievement))
            return button;
    return nullptr;
}

// A type without a button counts as not shown and so takes no room.
bool HUDView::IsShown(AchievementType type) const {
    const AchievementButton* button = GetButtonFor(type);
    return button && button->Object().IsActive();
}

void HUDView::SetVideoButton(bool shown) {
    // Relies on AchievementButtons holding a video button.
    GetButtonFor(AchievementType::WatchVideoAds)->Object().SetActive(shown);
}

void HUDView::SetInviteButton(bool state) {
    AchievementButton& button = *GetButtonFor(AchievementType::InviteFriends);
    // The mark is set only when the button goes from hidden to shown, so asking again for a
    // visible one does not bring it back.
    if (state && !button.Object().IsActive())
        button.SetMark(true, false);
    button.Object().SetActive(state);
}

void HUDView::SetChristmasButton() {
    if (AchievementButton* button = GetButtonFor(AchievementType::ChristmasGifts))
        button->Object().SetActive(MTRSettings::Instance().IsChristmas());
}

void HUDView::ShowArrowAboveButtonIndex(int index) {
    // A wrong index hides the arrow, so that it does not stay on the button of an earlier step.
    if (index < 0 || index >= int(TutorialButtons.size())) {
        Log::Warning(Format("ShowArrowAboveButtonIndex: incorrect index {0}", index));
        return HideArrow();
    }
    // Anchored, so that it stays on the button when the window is resized.
    Anchor& anchor = Anchor::Pin(AttentionArrow->Object(), Pivot::Center);
    // The arrow is placed before it is switched on, so it does not appear at its former spot
    // first.
    anchor.target = TutorialButtons[index];
    anchor.Apply();
    AttentionArrow->Object().SetActive(true);
}

} // namespace MTR
