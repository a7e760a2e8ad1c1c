/*
 * Runs the tutorial as a state machine that a routine polls. Each round `CheckState` first passes
 * the steps that the city already fulfils, then `ShowMessageOfState` shows or repeats the message
 * of the step it stopped at. `popupShown` ties the two together: a step cannot be left before its
 * message has been shown or found to be missing. `focusBuilding` is set while `NextState` tests a
 * speed-up step, and `PopupClosed` points at it. Each change of state is saved at once.
 */
#include "life/tutorial/MTRTutorialManager.h"

#include "city/buildings/MTRCommercialBuilding.h"
#include "city/buildings/MTRDecoration.h"
#include "city/buildings/MTRResidentialBuilding.h"
#include "city/controller/Harborview.h"
#include "city/special/MTRHydroStation.h"
#include "city/state/MTRGameState.h"
#include "city/state/MTRGameStats.h"
#include "core/storage/StoredCheck.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/Localization.h"
#include "engine/widgets/SpriteWidget.h"
#include "services/analytics/GameEvents.h"
#include "services/analytics/Trackers.h"
#include "ui/hud/HUDState.h"
#include "ui/popups/PopupManager.h"

#include <algorithm>

namespace MTR {
namespace {

using Step = MTRTutorialState;
using Tutorial = MTRTutorialManager;

constexpr char StateKey[] = "tutorialState";
constexpr double FirstCheckDelay = 5;
constexpr double CheckInterval = 2;
/// A message comes back after this many checks, counted from when it was closed.
constexpr int SkippedChecks = 9;
/// And after this many more while it has not been.
constexpr int SkippedChecksWhileOpen = 150;

// A time warp is worth showing when it would shorten a real wait.
constexpr int TimewarpLevel = 4;
constexpr std::size_t TimewarpShopKinds = 3;
constexpr int TimewarpStaffPercentage = 90;
constexpr int TimewarpWaitSeconds = 300;

// A step without a row, such as `TimewarpWait`, has nothing to say and is only waited out.
struct Message {
    Step step;
    /// None: the picture of the first shop that can be built.
    const char* icon;
    // `ShowPopup` also tells messages apart by this key, so two steps in a row must not share one.
    const char* textKey;
    int button;
};

constexpr Message Messages[] = {
    {Step::Welcome, "icon_large", "tutorial_start", Tutorial::NO_BUTTON},
    {Step::BuildHouse, "shop_residential", "tutorial_build_house", Tutorial::SHOP_BUTTON},
    {Step::SpeedupHouse, "reward_speedups", "tutorial_speedup_house", Tutorial::NO_BUTTON},
    {Step::Road, "button_build_roads_default", "tutorial_build_road", Tutorial::ROAD_BUTTON},
    {Step::BuildPower, "shop_power", "tutorial_power_needed", Tutorial::SHOP_BUTTON},
    {Step::SpeedupPower, "reward_speedups", "tutorial_speedup_windmill", Tutorial::NO_BUTTON},
    {Step::BuildPark, "shop_decorations", "tutorial_build_decoration", Tutorial::SHOP_BUTTON},
    {Step::BuildFarm, nullptr, "tutorial_build_commercial", Tutorial::SHOP_BUTTON},
    {Step::CityAdvisor, "button_city_advisor_default", "tutorial_city_advisor", Tutorial::ADVISOR_BUTTON},
    {Step::SocialPopup, "button_social_default", "tutorial_social", Tutorial::SOCIAL_BUTTON},
    {Step::Success, "thumbsup", "tutorial_complete", Tutorial::NO_BUTTON},
    {Step::Timewarp, "button_timewarp", "tutorial_timewarp", Tutorial::TIMEWARP_BUTTON},
};

// A stored number can be cast to a step that does not exist, so loaded values have to pass this
// test.
bool IsValid(Step step) {
    return step >= Step::Initial && step < Step::StateCount;
}

/// In the order of placement. The island's own hydro station is not the player's work.
template <class Kind>
std::vector<Kind*> Placed(const MTRGameStats& stats) {
    std::vector<Kind*> found;
    for (Building* building : stats.BuildingsBuilt())
        if (auto* match = dynamic_cast<Kind*>(building); match && !dynamic_cast<MTRHydroStation*>(building))
            found.push_back(match);
    return found;
}

/// While none is, `focus` is the first of them.
template <class Kind>
bool AnyConstructed(const std::vector<Kind*>& buildings, Ref<MTRBuilding>& focus) {
    const bool done = std::ranges::any_of(buildings, &Building::IsConstructed);
    // The list can be empty even after the building step, if the player has removed the building
    // since; `front()` must not be called then.
    focus = done || buildings.empty() ? nullptr : buildings.front();
    return done;
}

// The staff test stays in whole numbers: 9 of 10 employees give 900 >= 900 and pass, 8 do not.
// `CheckForRoad` is more than a query, as a train station also renews its stops and balloon in it.
bool IsWaitingForProfit(MTRCommercialBuilding* shop) {
    return shop->state() == BuildingState::Normal && (!shop->checkForRoad || shop->CheckForRoad()) &&
           shop->PowerShortagePercentage() == 0 &&
           shop->Employees() * 100 >= shop->MaxEmployees() * TimewarpStaffPercentage &&
           shop->ProfitTimeLeft() >= TimewarpWaitSeconds;
}

} // namespace

void MTRTutorialManager::OnCreate() {
    // If the machine is not found, `fsm` stays null and `ShowPopup` never opens a message.
    if (SceneObject* machine = SceneObject::Find("/GUI/FSM"))
        fsm = machine->GetComponent<FiniteStateMachine>();
}

void MTRTutorialManager::SetState(MTRTutorialState next) {
    if (next == _state)
        return;
    _state = next;
    // The new step's message is still to be shown, and until then `CheckState` will not move on.
    popupShown = false;
    serializing->Serialize();
}

// The routine is not stopped here; it ends by itself at its next check, when it finds the state
// `Finished`.
void MTRTutorialManager::QuitTutorial() {
    popupShown = true;
    SetState(Step::Finished);
    // No later check is left to take the arrow down.
    if (focusBuilding)
        std::exchange(focusBuilding, nullptr)->HideMovingArrow();
}

void MTRTutorialManager::OnSerialize(StoredDictionary& values) {
    // Saved as a number, so reordering the steps or inserting one changes what existing cities
    // mean by it.
    values.Set(StateKey, int(_state));
}

void MTRTutorialManager::OnDeserialize(const StoredDictionary& values) {
    const auto stored = Step(values.Get(StateKey, int(Step::Welcome)));
    SetState(IsValid(stored) ? stored : Step::Welcome);
}

void MTRTutorialManager::OnDeserialized() {
    if (_state != Step::Finished)
        StartRoutine(TutorialRoutine());
}

Routine MTRTutorialManager::TutorialRoutine() {
    co_yield WaitForSeconds(FirstCheckDelay);
    // A first start has nothing stored, and should not wait a round longer for its welcome.
    if (_state == Step::Initial)
        SetState(Step::Welcome);

    // The check runs before the first message and again after each wait, so a message is never
    // chosen for a step that the same check has just passed.
    for (CheckState(); _state != Step::Finished; CheckState()) {
        // `NextState` cannot leave an invalid state, so further rounds would only repeat the
        // warning.
        if (!IsValid(_state)) {
            Log::Warning("TutorialRoutine: Tutorial is in invalid state.");
            co_return;
        }
        ShowMessageOfState();
        co_yield WaitForSeconds(CheckInterval);
    }
}

void MTRTutorialManager::CheckState() {
    if (!popupShown)
        return;

    // Kept because `NextState` overwrites `focusBuilding`, and the old building's arrow must still
    // be taken down.
    const Ref<MTRBuilding> earlierFocus = focusBuilding;
    // Passes several steps in one check. If a finished house already has its road, the state runs
    // from `BuildHouse` to `BuildPower`, and the messages between are skipped. The loop ends where
    // `NextState` returns the state unchanged, as it does for `Finished`.
    for (Step next = NextState(); next != _state; next = NextState()) {
        SetState(next);
        // These two have no condition, so their messages would never be seen.
        if (next == Step::Welcome || next == Step::Success)
            break;
    }
    if (earlierFocus && earlierFocus != focusBuilding)
        earlierFocus->HideMovingArrow();
}

MTRTutorialState MTRTutorialManager::NextState() {
    // Steps follow the order of the enum, so a new one must stand where it is to be played.
    const auto onIf = [this](bool done) { return done ? Step(int(_state) + 1) : _state; };
    // Only the presence of a mark counts; a stored false is taken as set too.
    const auto isSet = [this](const char* key) { return !gameState->GetValue(key).IsNull(); };

    switch (_state) {
    case Step::Initial:
    case Step::Welcome:
    case Step::Success:
        return onIf(true);
    case Step::BuildHouse:
        return onIf(!Placed<MTRResidentialBuilding>(*gameStats).empty());
    case Step::SpeedupHouse:
        // Besides testing the step, this sets `focusBuilding` to the first house while none is
        // finished, and clears it once one is.
        return onIf(AnyConstructed(Placed<MTRResidentialBuilding>(*gameStats), focusBuilding));
    case Step::Road:
        return onIf(std::ranges::any_of(Placed<MTRResidentialBuilding>(*gameStats), &Building::CheckForRoad));
    case Step::BuildPower:
        return onIf(!Placed<MTRPowerBuilding>(*gameStats).empty());
    case Step::SpeedupPower:
        return onIf(AnyConstructed(Placed<MTRPowerBuilding>(*gameStats), focusBuilding));
    case Step::BuildPark:
        return onIf(!Placed<MTRDecoration>(*gameStats).empty());
    case Step::BuildFarm:
        // Any commercial building will do, not just a farm.
        return onIf(!Placed<MTRCommercialBuilding>(*gameStats).empty());
    case Step::CityAdvisor:
        return onIf(isSet(HUDState::CityAdvisorOpenedKey));
    case Step::SocialPopup:
        return onIf(isSet(HUDState::SocialPopupOpenedKey));
    case Step::TimewarpWait:
        // A player who has already used the time warp needs no hint, so the tutorial ends without
        // it.
        return isSet(HUDState::TimewarpClickedKey) ? Step::Finished : onIf(IsTimewarpWorthShowing());
    case Step::Timewarp:
        // Counts the calls, so an extra call of `NextState` would cut the step short. Coming from
        // `TimewarpWait`, the first call follows in the same check and gives 1, which keeps the
        // step for its message. The next call comes only after the message was shown, gives 2 and
        // ends the step.
        return onIf(++timewarpShownCount > 1 || isSet(HUDState::TimewarpClickedKey));
    case Step::Finished:
        return _state;
    default:
        Log::Warning("CheckState: Tutorial is in invalid state.");
        return _state;
    }
}

bool MTRTutorialManager::IsTimewarpWorthShowing() const {
    return gameState->Level() >= TimewarpLevel && gameStats->CommercialBuildings().size() >= TimewarpShopKinds &&
           HaveWaitingCommercialBuilding();
}

bool MTRTutorialManager::HaveWaitingCommercialBuilding() const {
    return std::ranges::any_of(Placed<MTRCommercialBuilding>(*gameStats), IsWaitingForProfit);
}

void MTRTutorialManager::ShowMessageOfState() {
    const Message* message = std::ranges::find(Messages, _state, &Message::step);
    // Marking the missing message as shown lets `CheckState` go on testing the step.
    if (message == std::end(Messages))
        popupShown = true;
    else
        ShowPopup(message->icon ? SpriteWidget::Find(message->icon) : FirstCommercialSprite(), message->textKey,
                  message->button);
}

// Takes the first unlocked shop in the list that has a picture; the sprite is empty when there is
// none.
Sprite MTRTutorialManager::FirstCommercialSprite() const {
    for (const Template& shop : harborview->commercial) {
        const auto* picture = shop.GetComponent<SpriteRenderer>();
        if (picture && shop.GetComponent<MTRBuilding>()->IsUnlocked())
            return picture->GetSprite();
    }
    return {};
}

void MTRTutorialManager::ShowPopup(const Sprite& icon, const std::string& textKey, int button) {
    if (textKey != lastShownText)
        popupShown = false;
    else if (++textSkipCount <= SkippedChecks)
        return;
    // Leaves `lastShownText` and `popupShown` as they are, so the message is tried again at each
    // check until the HUD is in front and popups may open.
    if (!fsm || !fsm->IsCurrentState<HUDState>() || !PopupManager::Instance()->PopupsMayOpen())
        return;

    arrowIndex = button;
    PopupManager::Instance()->RequestGenericPopup(icon, Localization::Get("tutorial"), Localization::Get(textKey),
                                                  Localization::Get("continue_message"), {}, {}, {},
                                                  {this, &MTRTutorialManager::PopupClosed});
    Trackers::Instance().Track(ScreenView("Tutorial"));
    lastShownText = textKey;
    // Counting up from -150, an open message is due again at the 160th check, after about 320
    // seconds. Once closed, the count starts from 0 and the tenth check shows it, after about 20
    // seconds.
    textSkipCount = -SkippedChecksWhileOpen;
    popupShown = true;
}

void MTRTutorialManager::PopupClosed() {
    // Lifts a count that is still negative to 0, and keeps one that has already passed it.
    textSkipCount = std::max(0, textSkipCount);
    if (arrowIndex >= 0 && fsm && fsm->IsCurrentState<HUDState>())
        fsm->GetState<HUDState>()->ShowArrowAboveButtonIndex(arrowIndex);
    // The building may have been finished while the message was open, and then there is nothing
    // left to speed up.
    if (focusBuilding && focusBuilding->state() == BuildingState::Constructing)
        focusBuilding->ShowMovingArrow();
}

void MTRTutorialManager::CheckStored(StoredCheck& check, const StoredDictionary& values) {
    // Every city the game writes holds its step; without it, or with a null, a grown city would start over.
    check.Always(values, StateKey, StateKey);
    // The same test as in `OnDeserialize`, which would send a city with an unknown step back to
    // `Welcome`.
    check.ExpectNotNull<int>(values, StateKey, [](int step) { return IsValid(Step(step)); });
}

void MTRTutorialManager::CheckMarksStored(StoredCheck& check, const StoredDictionary& city) {
    // These are the marks that `NextState` reads, where a missing one means not yet tried.
    for (const char* key :
         {HUDState::CityAdvisorOpenedKey, HUDState::SocialPopupOpenedKey, HUDState::TimewarpClickedKey})
        check.Expect<bool>(city, key);
}

} // namespace MTR
