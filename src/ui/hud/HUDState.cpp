/*
 * Feeds the HUD's view from the city state, the sales, the achievements and the video ads. Init
 * finds the island's components, subscribes to them and shows their present values through the
 * same handlers that later events use. City values pass through Refresh by key, both for a single
 * change and for the full redraw on entry. Changes to the video, invite and Christmas buttons end
 * in AchievementOrderChanged, since those buttons share their room with the others. Leaving for
 * the confirm bar hides the tagged parts, and the next entry brings them back.
 */
#include "ui/hud/HUDState.h"

#include "city/controller/Harborview.h"
#include "city/state/MTRGameState.h"
#include "core/economy/Extensions.h"
#include "engine/base/Format.h"
#include "engine/base/Math.h"
#include "engine/input/Input.h"
#include "engine/scene/Application.h"
#include "life/sales/MTRSaleManager.h"
#include "life/settings/MTRSettings.h"
#include "life/tutorial/MTRTutorialManager.h"
#include "services/ads/CrashWatchingVideoManager.h"
#include "services/ads/VideoRewards2Manager.h"
#include "ui/hud/HUDConfirmState.h"
#include "ui/hud/HUDView.h"
#include "ui/popups/FindOnIsland.h"
#include "ui/popups/PopupManager.h"
#include "world/grid/IsometricIsland.h"

#include <utility>

namespace MTR {
namespace {

using City = MTRGameState;

constexpr double OverlapCheckDelay = 0.3;

// An empty whole gives 0 instead of a division by zero. The result is not clamped: 30 of 20 is
// 1.5.
float Share(int part, int whole) {
    return whole == 0 ? 0 : float(part) / float(whole);
}

// The order of the checks matters: a sale of both cash and gold gets the private icon, and one
// with neither counts as an expansions sale. No sale gives an empty type, for which SetSale shows
// the plain market icon.
std::string IconTypeOf(const Sale& sale) {
    if (!sale.HasSale())
        return {};
    if (sale.Private() || (sale.Cash() && sale.Gold()))
        return Sale::PrivateSaleType;
    if (sale.Gold())
        return Sale::GoldSaleType;
    return sale.Cash() ? Sale::CashSaleType : Sale::ExpansionsSaleType;
}

} // namespace

void HUDState::Init() {
    State::Init();
    harborview = FindOnIsland<Harborview>();
    island = FindOnIsland<IsometricIsland>();
    // Without an island nothing is subscribed, and Refresh returns early for the same reason.
    if (!island)
        return;
    tutorial = island->Object().GetComponent<MTRTutorialManager>();
    City::Instance()->ValueChanged.Add(this, &HUDState::GameStateValueChanged);
    WatchAchievements();
    WatchSales();
    WatchVideos();
}

void HUDState::WatchAchievements() {
    achievements = island->Object().GetComponent<AchievementManager>();
    if (!achievements)
        return;
    for (const auto& achievement : achievements->Achievements)
        Hud().AchievementShown(*achievement, false);
    achievements->AchievementOrderChanged.Add(this, &HUDState::AchievementOrderChanged);
    achievements->AchievementShownChanged.Add(this, &HUDState::AchievementShownChanged);
    achievements->AchievementsActiveChanged.Add(this, &HUDState::AchievementsActiveChanged);
    // The events tell only of later changes, so the first layout is asked for here.
    AchievementOrderChanged();
}

void HUDState::WatchSales() {
    if (auto* sales = island->Object().GetComponent<MTRSaleManager>()) {
        sales->SaleChanged.Add(this, &HUDState::OnSaleChanged);
        // The handler ignores the old sale, so an empty one will do.
        OnSaleChanged({}, sales->CurrentSale());
    }
}

void HUDState::WatchVideos() {
    auto& videos = CrashWatchingVideoManager::Instance();
    // The flag keeps a second call from subscribing twice, while the button is still brought up to
    // date each time.
    if (!std::exchange(videoAvailabilityRegistered, true))
        videos.VideoAvailabilityChangedEvent.Add(this, &HUDState::OnVideoAvailabilityChanged);
    OnVideoAvailabilityChanged(videos.VideoAvailable());
}

// Enter and Leave use the manager without a check, so the first switch to this state has to come
// after this.
void HUDState::OnFirstFrame() {
    manager = PopupManager::Instance();
    MTRSettings::Instance().ChristmasSettingChanged.Add(this, &HUDState::OnChristmasSettingChanged);
}

void HUDState::OnRemoved() {
    // Every subscription ends with its owner. These could still be raised while the scene is taken down.
    if (achievements) {
        achievements->AchievementOrderChanged.Remove(this, &HUDState::AchievementOrderChanged);
        achievements->AchievementShownChanged.Remove(this, &HUDState::AchievementShownChanged);
        achievements->AchievementsActiveChanged.Remove(this, &HUDState::AchievementsActiveChanged);
    }
    // The city state may be gone already during teardown, so it is asked for in the form that can
    // answer null.
    if (City* city = City::InstanceIfAvailable())
        city->ValueChanged.Remove(this, &HUDState::GameStateValueChanged);
}

void HUDState::Enter(State* oldState, bool openView) {
    State::Enter(oldState, openView);
    // As a waiting popup can open inside this call, the steps below must also work with a popup
    // already over the HUD.
    manager->SetPopupsMayOpen(true);
    HideArrow();
    // The list is emptied before the walk, so each remembered part is switched on once and the
    // next Leave starts afresh.
    for (SceneObject* part : std::exchange(inactiveSceneObjects, {}))
        part->SetActive(true);
    // While the view stays open, ValueChanged keeps the figures current, so only an opening needs
    // the full redraw.
    if (openView)
        UpdateAll();
    Hud().SetTutorialButton(tutorial && !tutorial->IsFinished());
    Invoke({&Hud(), &HUDView::CheckOverlappingButtons}, OverlapCheckDelay);
    SetInviteButtonState(false);
}

void HUDState::Leave(State* newState, bool) {
    manager->SetPopupsMayOpen(false);
    // The argument is ignored and false passed on, because the view stays open under popups and
    // the confirm bar alike.
    State::Leave(newState, false);
    HideArrow();
    if (!dynamic_cast<HUDConfirmState*>(newState))
        return;
    for (SceneObject* part : SceneObject::FindWithTag(ConfirmOverlapTag)) {
        // Remembered so that Enter switches on exactly these parts again.
        inactiveSceneObjects.emplace_back(part);
        part->SetActive(false);
    }
}

void HUDState::OnUpdate() {
    // MaxValue stands for no sale. It becomes an empty text, which hides the countdown.
    Hud().UpdateSaleExpiration(saleExpiration == DateTime::MaxValue()
                                   ? std::string()
                                   : Extensions::TimeLeftString((saleExpiration - DateTime::UtcNow()).TotalSeconds()));

    // Whether a reward is due is polled each frame. The exchange lets only a change through, so
    // the buttons are not laid out again every frame.
    const bool rewardAvailable = VideoRewards2Manager::Instance().CanGetVideoRewardNow();
    if (std::exchange(_videoRewardAvailable, rewardAvailable) != rewardAvailable)
        OnVideoAvailabilityChanged(CrashWatchingVideoManager::Instance().VideoAvailable());

    if (Input::GetKeyDown(Key::Escape))
        Application::Quit();
}

// Housing, jobs and needed power are left out, because Refresh draws each of them along with a key
// that is listed.
void HUDState::UpdateAll() {
    for (const char* key : {City::LevelKey, City::BalanceKey, City::HappinessKey, City::PopulationKey,
                            City::EmployeesKey, City::PowerKey})
        Refresh(key);
}

void HUDState::GameStateValueChanged(const std::string& key, const StoredValue&, const StoredValue&) {
    Refresh(key);
}

// One key can redraw several figures: housing changes both happiness and population. A key that is
// not named here redraws nothing.
void HUDState::Refresh(std::string_view key) {
    if (!island)
        return;
    City& city = *City::Instance();
    // One scale for the population and jobs bars, so that their lengths compare.
    const int scale = std::max({city.Housing(), city.Jobs(), city.Happiness()});

    if (key == City::LevelKey)
        Hud().UpdateLevel(city);
    if (key == City::BalanceKey)
        Hud().UpdateBalance(city);
    if (key == City::HappinessKey || key == City::HousingKey)
        Hud().UpdateHappiness(city.Happiness(), city.Housing());
    // With 200 homes, 100 jobs and a happiness of 50 the scale is 200, so 150 citizens fill 0.75
    // of their bar and 80 employees 0.4 of theirs.
    if (key == City::PopulationKey || key == City::HousingKey)
        Hud().UpdatePopulation(Share(city.Population(), scale), city.Population(), city.Housing());
    if (key == City::EmployeesKey || key == City::JobsKey)
        Hud().UpdateEmployees(Share(city.Employees(), scale), city.Employees(), city.Jobs());
    if (key == City::PowerKey || key == City::PowerNeededKey) {
        const float supply = Share(city.Power(), city.PowerNeeded());
        // The bar stops at full but the text does not: 30 of 20 shows a full bar and 150%. The
        // text rounds down, so 15 of 40 reads 37%.
        Hud().UpdatePower(std::min(1.f, supply), Format("{0}%", Math::FloorToInt(std::max(0.f, supply) * 100)));
    }
}

void HUDState::OnSaleChanged(const Sale&, const Sale& newSale) {
    Hud().SetSale(IconTypeOf(newSale));
    saleExpiration = newSale.Expiration();
}

void HUDState::OnVideoAvailabilityChanged(bool available) {
    // Needs both a video to play and a reward that is due. The button is set before the layout
    // below, which counts it against the room.
    Hud().SetVideoButton(available && VideoRewards2Manager::Instance().CanGetVideoRewardNow());
    AchievementOrderChanged();
}

void HUDState::OnChristmasSettingChanged() {
    Hud().SetChristmasButton();
    // A failure in the layout is logged here and does not reach whoever raised the setting's
    // event.
    try {
        AchievementOrderChanged();
    } catch (const std::exception& failure) {
        Log::Error(failure.what());
    }
}

void HUDState::SetInviteButtonState(bool state) {
    Hud().SetInviteButton(state);
    AchievementOrderChanged();
}

// Video, invite and Christmas changes call this whether or not the island has an achievement
// manager, hence the check.
void HUDState::AchievementOrderChanged() {
    if (achievements)
        Hud().UpdateAchievements(achievements->SortedAchievements());
}

void HUDState::AchievementShownChanged(AchievementDefinition& achievement) {
    Hud().AchievementShown(achievement, true);
}

void HUDState::ShowArrowAboveButtonIndex(int index) {
    Hud().ShowArrowAboveButtonIndex(index);
}

void HUDState::HideArrow() {
    Hud().HideArrow();
}

HUDView& HUDState::Hud() const {
    return ViewAs<HUDView>();
}

} // namespace MTR
