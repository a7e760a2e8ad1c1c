/*
 * Leads a running game through its screens by a list of named stops, each a closure that taps
 * buttons or calls the game to open something. The constructor fills the list, taking the building
 * stops from what stands on the island at that moment, so the island must be open by then. Visit
 * runs one stop between two returns to the HUD, and Look notes the name of the state that is
 * current. These names add up over the life of one tour, and Unreached compares them with the
 * states that the scene holds.
 */
#include "app/saves/ScreenTour.h"

#include "city/buildings/MTRBuilding.h"
#include "city/economy/CurrencyNames.h"
#include "city/special/MTRCurrencyExchangeOffice.h"
#include "city/state/MTRGameState.h"
#include "engine/base/TypeName.h"
#include "ui/currency/MoreCashGoldPopupState.h"
#include "ui/popups/PopupManager.h"
#include "ui/promo/PromoPopupState.h"

#include <array>
#include <map>

using namespace MTR;

namespace Testing {
namespace {

// Game time let pass after an opening or a closing, so that the popup machine has moved on before
// its state is looked at.
constexpr double PopupSeconds = 0.5;
/// Popups stack, and wait, no deeper than this.
constexpr int MostPopupsOpen = 30;

constexpr char CloseVideo[] = "CloseVideo";
constexpr char CancelTheBar[] = "ConfirmBar/Bar/Buttons/CancelButton";

/// What the layouts build and nothing in the game opens.
constexpr std::array NeverOpened = {"InfoSpritePopupState"};

/// Holds the states of the island's screens.
constexpr char Machine[] = "/GUI/FSM";

/// The HUD's, the settings' and the online menu's buttons that open another screen. Those that open a page outside
/// the game are left out.
const std::vector<std::pair<const char*, std::vector<std::string>>> ButtonStops = {
    {"the settings", {"SettingsButton"}},
    {"the languages", {"SettingsButton", "LanguageButton"}},
    {"other games, from the settings", {"SettingsButton", "OtherGamesButton"}},
    {"the online menu", {"SocialButton"}},
    {"friends", {"SocialButton", "FriendsButton"}},
    {"gifts", {"SocialButton", "GiftsButton"}},
    {"the player's name", {"SocialButton", "YouButton"}},
    {"a new player name", {"SocialButton", "YouButton", "NewNameButton"}},
    {"other games, from the online menu", {"SocialButton", "MoreGamesButton"}},
    {"the leaderboards of the world and the country", {"LeaderboardsButton", "CountryTab"}},
    {"the leaderboards' login", {"LeaderboardsButton", "Footer"}},
    {"the shop", {"ShopButton"}},
    {"the residential shop", {"ShopButton", "ResidentialButton"}},
    {"the commercial shop", {"ShopButton", "CommercialButton"}},
    {"the community shop", {"ShopButton", "CommunityButton"}},
    {"the decorations shop", {"ShopButton", "DecorationsButton"}},
    {"the power shop", {"ShopButton", "PowerButton"}},
    {"the currencies shop", {"ShopButton", "CurrenciesButton"}},
    {"the sale", {"SaleButton"}},
    {"a video for cash", {"AddCashButton"}},
    {"a video for gold", {"AddGoldButton"}},
    {"the advisor", {"AdvisorButton"}},
    {"the achievements", {"RewardsButton"}},
    {"the road selection", {"RoadsButton"}},
    {"drawing a road", {"RoadsButton", "RoadButton"}},
    {"the speed-up", {"TimewarpButton"}},
    {"demolishing", {"DemolishButton"}},
    {"land to buy", {"buy_sign"}},
};

} // namespace

// The closures hold this object's address, so they are good only while the tour stays alive and in
// place. The list of taps is copied into each.
ScreenTour::ScreenTour(Driver& driver) : game(driver) {
    for (const auto& [name, taps] : ButtonStops)
        stops.push_back({name, [this, taps] { Taps(taps); }});
    stops.push_back({"a building to buy", [this] {
                         Taps({"ShopButton", "ResidentialButton"});
                         // The first item of the list stands for the others.
                         game.Tap(SceneObject::Find("/GUI/ShopItemsPopup/Window/List/Content/Column")->Child(0));
                         Look();
                     }});
    // The HUD's progress buttons are numbered by their place.
    stops.push_back({"an achievement", [this] {
                         game.Tap(SceneObject::Find("/GUI/HUD/Progress")->Child(0));
                         game.Wait(PopupSeconds);
                         Look();
                     }});
    stops.push_back({"a level reached", [this] {
                         MTRGameState& city = *MTRGameState::Instance();
                         // Ends only when the level changes. If 100 XP are missing, the gifts 1,
                         // 2, 4 and so on up to 64 add up to 127, which passes the threshold by
                         // 27.
                         const int level = city.Level();
                         // Doubling, so that it passes the next threshold by less than the XP to it.
                         for (std::int64_t xp = 1; city.Level() == level; xp *= 2)
                             city.EarnCurrencies({CurrencyNames::XP, xp});
                         game.Wait(PopupSeconds);
                         Look();
                     }});
    stops.push_back({"a reward paid", [this] {
                         PopupManager::Instance()->ShowReceiveRewardPopup({CurrencyNames::Cash, 1});
                         game.Wait(PopupSeconds);
                         Look();
                     }});
    stops.push_back({"more money than the balance", [this] {
                         // One gold above the whole balance cannot be covered, whatever the city
                         // holds: with 20 gold, 21 are asked for. This popup is asked directly
                         // whether it is shown and its name is entered by hand, because Look notes
                         // only the current state of the popup machine.
                         MTRGameState::Instance()->SpendCurrencies(MTRGameState::Instance()->Balance() +
                                                                       Currencies(CurrencyNames::Gold, 1),
                                                                   true, [](bool, const Currencies&) {});
                         game.Wait(PopupSeconds);
                         if (MoreCashGoldPopupState::Instance()->IsShown())
                             seen.insert("MoreCashGoldPopup");
                     }});
    // As an active office does when it is tapped; on a new island it stands on land yet to be bought.
    stops.push_back({"the exchange office's deals", [this] {
                         for (MTRCurrencyExchangeOffice* office : SceneObject::FindAll<MTRCurrencyExchangeOffice>())
                             PopupManager::Instance()->OpenExchangeOffice(office->ExchangeDeals());
                         game.Wait(PopupSeconds);
                         Look();
                     }});
    stops.push_back({"a promotion", [this] {
                         PopupManager::Instance()->RequestPopup<PromoPopupState>();
                         game.Wait(PopupSeconds);
                         Look();
                     }});
    AddBuildingStops();
}

// One stop for each class of building. try_emplace keeps the first building found of a class and
// ignores the rest, so three houses of one class give a single stop. The map also puts these stops
// in the order of their class names.
void ScreenTour::AddBuildingStops() {
    std::map<std::string, Ref<MTRBuilding>> kinds;
    for (MTRBuilding* building : SceneObject::FindAll<MTRBuilding>())
        kinds.try_emplace(ClassName(typeid(*building)), *building);
    for (const auto& [kind, building] : kinds)
        stops.push_back({"the popup of a " + kind, [this, building] {
                             game.Tap(building->Object());
                             Look();
                         }});
}

void ScreenTour::Visit(std::size_t stop) {
    // Past what waited to open, such as the reward of an achievement earned on the way.
    BackToTheHud();
    // A failed step is thrown again with the stop's name in front, since the driver's message
    // alone does not tell which stop it came from. The closing return to the HUD is then skipped,
    // and the next visit's opening one makes up for it.
    try {
        stops.at(stop).open();
    } catch (const DriveError& error) {
        throw DriveError(stops.at(stop).name + ": " + error.what());
    }
    BackToTheHud();
}

// An unknown name gives false before the game is touched. Of two stops with one name, the first is
// visited.
bool ScreenTour::Visit(const std::string& name) {
    const auto found = std::ranges::find(stops, name, &Stop::name);
    if (found == stops.end())
        return false;
    Visit(std::size_t(found - stops.begin()));
    return true;
}

// Empty when the visits so far have met every state that can be opened. The answer covers this
// tour object alone, so it means little before all stops have been visited.
std::vector<std::string> ScreenTour::Unreached() const {
    std::vector<std::string> unreached;
    for (const SceneObject* state : SceneObject::Find(Machine)->Children())
        if (!seen.contains(state->name))
            unreached.push_back(state->name);
    for (const char* screen : NeverOpened)
        std::erase(unreached, screen);
    // Asked for by itself, as its name is entered only by the stop that spends more than the
    // balance.
    if (!seen.contains("MoreCashGoldPopup"))
        unreached.emplace_back("MoreCashGoldPopup");
    return unreached;
}

// The names form a path: the first must be tappable from the HUD, each later one on the screen
// that the tap before it opened. Looking after every tap counts the screens on the way too, so
// SocialButton, YouButton, NewNameButton gives three looks.
void ScreenTour::Taps(std::vector<std::string> names) {
    for (const std::string& name : names) {
        game.Tap(name);
        game.Wait(PopupSeconds);
        Look();
    }
}

// Notes only the state that is current now, so it has to be called while the screen is still open.
// Without a manager, a machine or a current state it notes nothing.
void ScreenTour::Look() {
    if (const PopupManager* popups = PopupManager::InstanceIfAvailable(); popups && popups->fsm)
        if (const Ref<State>& current = popups->fsm->CurrentState)
            seen.insert(current->Object().name);
}

// Closes whatever covers the HUD, round by round, and does nothing when the HUD is already free.
// The video, the money popup and the bar are each tested and closed by their own means besides the
// popup manager's. It gives up silently after 30 rounds, about 15 seconds of game time, so a
// screen that will not close shows up as a failure of a later tap.
void ScreenTour::BackToTheHud() {
    PopupManager& popups = *PopupManager::Instance();
    const auto onTheHud = [&] {
        return !popups.PopupIsOpen() && !MoreCashGoldPopupState::Instance()->IsShown() && !game.CanTap(CloseVideo) &&
               !game.CanTap(CancelTheBar);
    };
    // What waits opens as the HUD comes back, one at a time.
    for (int round = 0; round < MostPopupsOpen && !onTheHud(); ++round) {
        if (game.CanTap(CloseVideo))
            game.Tap(CloseVideo);
        if (MoreCashGoldPopupState::Instance()->IsShown())
            MoreCashGoldPopupState::Instance()->ClosePopup(false, false);
        if (game.CanTap(CancelTheBar))
            game.Tap(CancelTheBar);
        popups.CloseRecursive(false);
        // Gives the next waiting popup time to open before the HUD is tested again; without it the
        // loop could end just ahead of that popup.
        game.Wait(PopupSeconds);
    }
}

} // namespace Testing
