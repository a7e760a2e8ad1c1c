/*
 * Fills the level-up popup. `UpdateElements` looks up what the level unlocks and shows up to two
 * buildings with the reward in the subtitle, or one currency of the reward if there are none. The
 * view serves both cases with one set of widgets, so `ShowCurrency` goes through `ShowBuildings`
 * to clear it first. On leaving, the level kept from `UpdateElements` goes to the interstitial
 * manager.
 */
#include "ui/progress/LevelUpPopup.h"

#include "city/buildings/MTRBuilding.h"
#include "city/economy/CurrencyNames.h"
#include "city/state/MTRGameStats.h"
#include "core/economy/Formatter.h"
#include "engine/base/Format.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/Localization.h"
#include "services/ads/CrashWatchingInterstitialManager.h"
#include "ui/language/MTRUtilities.h"

namespace MTR {
namespace {

struct Unlocked {
    Sprite picture;
    std::string name;
};

std::vector<Unlocked> UnlockedAt(int level) {
    std::vector<Unlocked> unlocked;
    for (MTRBuilding* building : MTRGameStats::Instance()->AllBuildings())
        if (building->unlockLevel == level && building->IsBuildable())
            unlocked.push_back({building->Object().GetComponent<SpriteRenderer>()->GetSprite(), building->LocalName()});
    return unlocked;
}

std::string Text(const std::string& key) {
    return Localization::Get(key, Localization::IfMissing::Quiet);
}

} // namespace

void LevelUpPopupState::UpdateElements(int level, const Currencies& reward) {
    _level = level;
    auto& view = ViewAs<LevelUpPopupView>();
    const std::string title = Format(Text("you_have_reached_level"), level);

    std::vector<Unlocked> buildings = UnlockedAt(level);
    if (buildings.empty()) {
        // Only one currency is shown, and gold comes first: a reward of 5 gold and 100 cash reads
        // as 5 gold.
        const bool isGold = reward.ContainsPositive(CurrencyNames::Gold);
        const Decimal amount = reward.GetValue(isGold ? CurrencyNames::Gold : CurrencyNames::Cash);
        const std::string currency = isGold ? "gold" : "cash";
        return view.ShowCurrency(title, Formatter::Instance().GameCurrency(amount) + " " + Text(currency) + "!",
                                 currency);
    }
    // Makes the list exactly two long, as both entries are read below. Five buildings lose the
    // last three, and a single one gets an empty entry beside it, whose slot `PrepareIcon` hides.
    buildings.resize(MAX_VISIBLE_NEWLY_UNLOCKED_BUILDINGS);
    view.ShowBuildings(title, Format(Text("you_have_received"), MTRUtilities::LocalizedString(reward)),
                       buildings[0].picture, buildings[0].name, buildings[1].picture, buildings[1].name);
}

void LevelUpPopupState::Leave(State* newState) {
    PopupBaseState::Leave(newState);
    CrashWatchingInterstitialManager::Instance().OnLevelUp(_level, false);
}

void LevelUpPopupView::Init() {
    PopupBaseView::Init();
    // Taken before any icon is fitted, and used as the box for both icons.
    iconCanvas = BuildingIcon1->Size();
}

void LevelUpPopupView::ShowCurrency(const std::string& title, const std::string& reward, const std::string& currency) {
    // Must come first, as it empties the currency widgets and turns `AvailableLabel` back on.
    ShowBuildings(title, "", {}, "", {}, "");
    AvailableLabel->Object().SetActive(false);
    CurrencyLabel->SetText(reward);
    CurrencyIcon->SetSpriteName(currency);
    CurrencyIcon->MakePixelPerfect();
}

void LevelUpPopupView::ShowBuildings(const std::string& title, const std::string& subtitle, const Sprite& sprite1,
                                     const std::string& text1, const Sprite& sprite2, const std::string& text2) {
    TitleLabel->SetText(title);
    SubtitleLabel->SetText(subtitle);
    PrepareIcon(*BuildingLabel1, *BuildingIcon1, text1, sprite1);
    PrepareIcon(*BuildingLabel2, *BuildingIcon2, text2, sprite2);
    CurrencyLabel->SetText("");
    CurrencyIcon->SetSpriteName("");
    AvailableLabel->Object().SetActive(true);
    Grid->SetEnabled(true);
    // Comes after the slots have been shown or hidden, so that the grid is laid out in their final
    // state.
    Grid->Reposition();
}

void LevelUpPopupView::PrepareIcon(LabelWidget& label, SpriteWidget& widget, const std::string& text,
                                   const Sprite& icon) const {
    // A slot is shown only with both a picture and a name.
    widget.Object().Parent()->SetActive(icon && !text.empty());
    label.SetText(text);
    MTRUtilities::ShowFitted(widget, icon, iconCanvas);
}

} // namespace MTR
