/*
 * Plays the city by itself through taps and drags, and notes when each level is reached. Visit
 * repeats Turn until its play time is used up, then restarts the game with time away. Turn tries
 * profits, special buildings, the railway and purchases, and stops at the first that gets
 * something done. Decisions read the game's state directly, but moves go through the screen and
 * can miss, so most of them check the city afterwards before they report success. The clock played
 * counts time in visits, while elapsed also counts the time between them.
 */
#include "ui/progression/Player.h"

#include "app/catalogue/Catalogue.h"
#include "city/buildings/MTRCommercialBuilding.h"
#include "city/buildings/MTRPowerBuilding.h"
#include "city/buildings/MTRResidentialBuilding.h"
#include "city/land/ExpansionBlock.h"
#include "city/land/MTRBuySign.h"
#include "city/land/MTRExpansions.h"
#include "city/special/MTRCurrencyExchangeOffice.h"
#include "city/special/MTRHydroStation.h"
#include "city/special/MTRTradingCenter.h"
#include "city/special/MTRWorldBank.h"
#include "city/state/MTRGameStats.h"
#include "life/trains/MTRTrainStation.h"
#include "ui/shop/ShopItem.h"
#include "world/grid/GridElement.h"
#include "world/grid/GridTile.h"
#include "world/grid/GridTileIcon.h"
#include "world/grid/IsometricGrid.h"
#include "world/grid/IsometricIsland.h"

#include <limits>

using namespace MTR;

namespace Testing {
namespace {

constexpr double Step = 0.25;
constexpr double Day = 86400;
/// Homes, shops and services stand in bands of three rows between streets.
bool IsStreetRow(int v) {
    // Rows 0, 4, 8 and so on are streets, so a building that needs a road can be at most three
    // rows deep.
    return v % 4 == 0;
}

IsometricGrid& Grid() {
    return *MTRGameStats::Instance()->island->grid();
}
MTRExpansions& Land() {
    return *MTRGameStats::Instance()->expansions;
}

GridElement* ElementAt(GridIndex cell) {
    IsometricGrid& grid = Grid();
    // Gives null outside the grid, so callers can probe neighbouring cells without checking the
    // bounds first.
    return grid.Contains(cell) ? &grid.Item(cell) : nullptr;
}

bool IsWay(GridIndex cell) {
    const GridElement* element = ElementAt(cell);
    return element && element->Tile() && element->Tile()->road() != nullptr;
}

// The result plus "Button" is the name of the shop tab that ChooseInShop taps, so these words must
// match the widgets.
std::string CategoryOf(BuildingKind kind) {
    switch (kind) {
    case BuildingKind::Residential:
        return "Residential";
    case BuildingKind::Commercial:
        return "Commercial";
    case BuildingKind::Community:
        return "Community";
    case BuildingKind::Decoration:
        return "Decorations";
    default:
        return "Power";
    }
}

// Buildings whose tile has the status Created, which leaves out the preview that Place drags
// about. Some may still be under construction, so callers that need finished ones also ask
// IsConstructed().
template <class Kind>
std::vector<Kind*> Own() {
    std::vector<Kind*> own;
    for (Kind* building : SceneObject::FindAll<Kind>())
        if (building->Tile() && building->Tile()->status() == GridTile::Status::Created)
            own.push_back(building);
    return own;
}

} // namespace

// Something that can be paid for now: an upgrade if existing is set, otherwise a new building. The
// unit of worth depends on the kind, so ratios compare well among homes or among shops, but not
// between the two.
struct Player::Offer {
    const CatalogueEntry* entry = nullptr;
    MTRBuilding* existing = nullptr;
    Decimal cash;
    double worth = 0;
    double Ratio() const { return worth / std::max(cash.ToDouble(), 1.0); }
};

// Estimates how many profits a shop started now would yield. With played at 0, a visit ending at
// 900, a cycle of 600, a first gap of 4 hours and visits of 15 minutes, one is ready at 600. The
// next waits until 14400 and restarts the cycle there, and a third is ready at 15000, before that
// visit ends at 15300. rhythmHours must not be empty, as it is indexed by a remainder.
double Player::CyclesOverADay(int profitTime) const {
    // The rest of this visit, then the usual visits of a day; a finished cycle waits for the next visit.
    const double cycle = std::max(1, profitTime);
    double ready = played + cycle, cycles = 0;
    auto collectUntil = [&](double end) {
        for (; ready <= end; ready += cycle)
            ++cycles;
    };
    collectUntil(visitEnd);
    double start = visitStart;
    for (std::size_t visit = 0; start < played + Day; ++visit) {
        start += rhythmHours[visit % rhythmHours.size()] * 3600;
        // However long the gap was, a shop holds one finished profit, so a visit finds one waiting
        // at most. The next cycle starts when it is collected, not when it was ready.
        if (ready <= start + visitMinutes * 60) {
            ++cycles;
            ready = std::max(ready, start) + cycle;
        }
        collectUntil(start + visitMinutes * 60);
    }
    return cycles;
}

/// What a building gives that the city needs: residents, cash a day, power or happiness.
double Player::WorthOf(const CatalogueEntry& entry) const {
    switch (entry.kind) {
    case BuildingKind::Residential:
        return entry.maxPeopleBaseValue;
    case BuildingKind::Commercial:
        // Profit times collections, so a quick shop scores high only as far as somebody is there
        // to collect.
        return entry.baseProfitCurrencies.GetValue("Cash").ToDouble() * CyclesOverADay(entry.profitTime);
    case BuildingKind::Power:
        return entry.basePowerProduction;
    default:
        return entry.baseHappinessValue;
    }
}

void Player::Begin() {
    StartPlaying();
    Record();
}

void Player::Record() {
    // Adds a point for each level passed, so a jump from 3 to 5 gives points for 4 and 5 at the
    // same time. The curve needs a first point before this runs, because back() is read at once.
    while (curve.back().level < City().Level())
        curve.push_back({elapsed / Day, curve.back().level + 1});
}

void Player::Pass(double seconds) {
    // Time passed here moves both clocks along with the game. Short waits made straight on the
    // game, as after a tap, are not counted in them.
    game->Wait(seconds, Step);
    elapsed += seconds;
    played += seconds;
    Record();
}

// Also measures the longest stretch without a successful turn during the first firstSeconds of
// play. After a success at 10, failed turns at 10.5 and 15.5 and a success at 20.5, the stretch is
// 10.5 seconds.
void Player::Visit(double playSeconds, double awaySeconds) {
    const double end = played + playSeconds;
    visitStart = played, visitEnd = end;
    idleSince = played;
    while (played < end) {
        // An open message would cover the buttons that the turn needs.
        CloseMessages();
        if (Turn()) {
            if (played <= firstSeconds)
                longestIdle = std::max(longestIdle, played - idleSince);
            idleSince = played;
            Pass(0.5);
        } else {
            Pass(5);
        }
        Record();
    }
    // The stretch still open at the end of the visit counts too, but only up to firstSeconds.
    if (idleSince < firstSeconds)
        longestIdle = std::max(longestIdle, std::min(played, firstSeconds) - idleSince);
    Restart(awaySeconds);
    // Time away goes into elapsed alone. Levels gained during it are recorded below with the time
    // of the return.
    elapsed += awaySeconds;
    StartOnIsland();
    CloseMessages();
    Record();
}

// The order is a priority: as long as an earlier step gets something done, the later ones wait for
// another turn.
bool Player::Turn() {
    if (CollectProfits())
        return true;
    if (ActivateSpecials())
        return true;
    if (LayRailway())
        return true;
    return BuyWhatIsNeeded();
}

bool Player::CollectProfits() {
    bool collected = false;

    for (MTRCommercialBuilding* shop : Own<MTRCommercialBuilding>()) {
        if (!shop->IsProfitWaiting() || !GridTileIcon::Instance(*shop).icon())
            continue;
        // Success is judged by the cash earned, not by the tap, which may land without collecting
        // anything. All shops are visited in one turn, and one that paid is enough for true.
        const Decimal before = City().CurrenciesEarned().GetValue("Cash");
        TapThrough(*GridTileIcon::Instance(*shop).icon());
        CloseMessages();
        collected = collected || City().CurrenciesEarned().GetValue("Cash") > before;
    }
    return collected;
}

bool Player::TapThrough(SceneObject& object) {
    // A balloon or a car in the way is tapped first, as a player would.
    for (int tries = 0; tries < 3; ++tries) {
        try {
            game->Tap(object);
            game->Wait(0.3);
            return true;
        } catch (const DriveError& error) {
            const std::string message = error.what();
            // The name of whatever is in the way is read from the error text: all that follows
            // "behind ", which is 7 characters long. This relies on the wording of DriveError;
            // without that word the tap is given up at once.
            const std::size_t behind = message.find("behind ");
            if (behind == std::string::npos)
                return false;
            try {
                // A failure here is ignored, since the obstacle may have moved on by itself, and
                // the next try finds out.
                game->Tap(message.substr(behind + 7));
            } catch (const DriveError&) {
            }
            game->Wait(0.5);
            CloseMessages();
        }
    }
    return false;
}

bool Player::Open(MTRBuilding& building) {
    return TapThrough(building.Object());
}

bool Player::ActivateSpecials() {
    // Each one is switched on once the land under it is ours and the money is there, in the chain's order.
    auto tryUpgrade = [&](MTRBuilding& building, const std::string& name) {
        if (!building.CanUpgrade() || building.IsUpgrading() || building.state() != BuildingState::Normal)
            return false;
        // Keeps 20000 in hand after paying: an upgrade for 50000 waits until there is 70000.
        if (Cash() < building.UpgradeCost().GetValue("Cash") + 20000)
            return false;
        const int level = building.CurrentLevel();
        if (!Open(building))
            return false;
        if (game->CanTap("ActivateButton"))
            Tap("ActivateButton");
        else if (game->CanTap("UpgradeButton"))
            Tap("UpgradeButton");
        CloseMessages();
        // An upgrade either takes time or raises the level at once, so either sign counts as
        // success. Without both, the tap changed nothing.
        if (!building.IsUpgrading() && building.CurrentLevel() == level)
            return false;
        activated.insert(name);
        return true;
    };
    // The world bank is bought first, like any shop.
    const CatalogueEntry& bank = *Catalogue::Get().Find("world_bank");
    // Bought only while none stands, with the same 20000 kept back. If there is no spot or placing
    // fails, the steps below still get their chance.
    if (Own<MTRWorldBank>().empty() && City().Level() >= bank.unlockLevel &&
        Cash() >= bank.initialPurchasePrice.GetValue("Cash") + 20000) {
        const std::optional<GridIndex> spot = SpotFor(bank);
        if (spot && Place(bank, *spot))
            return true;
    }
    // Land under the special buildings comes before switching them on. Once all their cells are
    // unlocked this returns false and the turn goes on.
    if (City().Level() >= bank.unlockLevel && BuyLand(true))
        return true;
    // The conditions differ by building: the hydro station and the exchange office are taken from
    // level 0 only, the world bank up to level 4, and the trading center as far as it can be
    // upgraded.
    for (MTRHydroStation* hydro : Own<MTRHydroStation>())
        if (hydro->CurrentLevel() == 0 && tryUpgrade(*hydro, "hydro_station"))
            return true;
    for (MTRWorldBank* bank : Own<MTRWorldBank>())
        if (bank->CurrentLevel() < 4 && tryUpgrade(*bank, "world_bank"))
            return true;
    for (MTRTradingCenter* center : Own<MTRTradingCenter>())
        if (tryUpgrade(*center, "trading_center"))
            return true;
    for (MTRCurrencyExchangeOffice* office : Own<MTRCurrencyExchangeOffice>())
        if (office->CurrentLevel() == 0 && tryUpgrade(*office, "exchange_office"))
            return true;
    return false;
}

// Lists new buildings and upgrades of one kind that the present cash can pay for, best worth per
// cash first. The list is a snapshot: any purchase changes cash and space, so it has to be made
// anew each turn.
std::vector<Player::Offer> Player::OffersOf(BuildingKind kind) {
    std::vector<Offer> offers;
    const Decimal cash = Cash();
    for (const CatalogueEntry* entry : Catalogue::Get().OfKind(kind)) {
        // Keeps to unlocked buildings that stand on land and have no special behaviour, and passes
        // over the two seasonal names.
        if (entry->unlockLevel > City().Level() || entry->requiredGridType != ElementType::Land ||
            entry->behaviour != BuildingBehaviour::None || entry->name.find("christmas") != std::string::npos ||
            entry->name.find("reindeer") != std::string::npos)
            continue;
        const Decimal price = entry->initialPurchasePrice.GetValue("Cash");
        if (price <= 0 || price > cash)
            continue;
        // A maxFacilities of zero means that there is no limit.
        if (entry->maxFacilities > 0 && MTRGameStats::Instance()->NumberOf(entry->name) >= entry->maxFacilities)
            continue;
        offers.push_back({entry, nullptr, price, WorthOf(*entry)});
    }
    // Upgrades compete with new buildings, and win when space runs short; a shop earns nothing while it is upgraded,
    // so most of those that stand keep working, of each kind too: the quick ones are what pays in the first minutes.
    int shops = 0, shopsUpgrading = 0;
    std::map<std::string, std::pair<int, int>> standingAndUpgrading;
    for (MTRCommercialBuilding* shop : Own<MTRCommercialBuilding>())
        if (shop->IsConstructed()) {
            ++shops, shopsUpgrading += shop->IsUpgrading();
            auto& [standing, upgrading] = standingAndUpgrading[shop->CachedName()];
            ++standing, upgrading += shop->IsUpgrading();
        }
    for (MTRBuilding* building : Own<MTRBuilding>()) {
        // At most a quarter of the finished shops may be upgrading. With 7 shops one may (4 > 7
        // fails), but not a second (8 > 7); with three or fewer none may. The counts do not change
        // in this loop, so it can end here.
        if (kind == BuildingKind::Commercial && 4 * (shopsUpgrading + 1) > shops)
            break;
        const CatalogueEntry* entry = Catalogue::Get().Find(building->CachedName());
        if (!entry || entry->kind != kind || entry->activatable || !building->IsConstructed() ||
            building->IsUpgrading() || !building->CanUpgrade())
            continue;
        // The same quarter within one type of shop, except that one upgrade is allowed even if
        // fewer than four stand. With 8 of a type, two may be upgraded at once.
        if (const auto [standing, upgrading] = standingAndUpgrading[entry->name];
            kind == BuildingKind::Commercial && 4 * (upgrading + 1) > std::max(4, standing))
            continue;
        const Decimal price = building->UpgradeCost().GetValue("Cash");
        if (price <= 0 || price > cash)
            continue;
        // Measured in the same unit as WorthOf uses for the kind, but for the next level, so that
        // upgrades and new buildings can be sorted together.
        double worth = 0;
        const int next = building->CurrentLevel() + 1;
        if (auto* home = dynamic_cast<MTRResidentialBuilding*>(building))
            worth = home->UpgradePeople(next);
        else if (auto* shop = dynamic_cast<MTRCommercialBuilding*>(building))
            worth = shop->UpgradeProfit(next).GetValue("Cash").ToDouble() * CyclesOverADay(shop->profitTime);
        else if (auto* plant = dynamic_cast<MTRPowerBuilding*>(building))
            worth = plant->UpgradePowerProduction(next);
        else
            worth = building->UpgradeHappiness(next);
        if (worth > 0)
            offers.push_back({entry, building, price, worth});
    }
    std::ranges::sort(offers, [](const Offer& a, const Offer& b) { return a.Ratio() > b.Ratio(); });
    return offers;
}

// Picks the one thing the city lacks most, in a fixed order: spare power, then happiness, then
// homes, then shops. With 10 spare power, happiness 40 and housing 38, the second test holds (40 <
// 42), so community buildings and decorations are wanted.
bool Player::BuyWhatIsNeeded() {
    MTRGameState& city = City();
    std::vector<BuildingKind> wanted;
    const int spare = city.Power() - city.PowerNeeded();
    if (spare < 6)
        wanted.push_back(BuildingKind::Power);
    else if (city.Happiness() < city.Housing() + 4)
        wanted = {BuildingKind::Community, BuildingKind::Decoration};
    else if (city.Housing() < city.Jobs() + 4)
        wanted.push_back(BuildingKind::Residential);
    else
        wanted.push_back(BuildingKind::Commercial);

    auto buyOf = [&](const std::vector<BuildingKind>& kinds, bool upgrades) {
        std::vector<Offer> offers;
        for (BuildingKind kind : kinds)
            for (const Offer& offer : OffersOf(kind))
                if (upgrades || !offer.existing)
                    offers.push_back(offer);
        // Each kind comes sorted by itself, but community buildings and decorations are joined
        // here, so the whole list is ordered again.
        std::ranges::stable_sort(offers, [](const Offer& a, const Offer& b) { return a.Ratio() > b.Ratio(); });
        // Take acts on the game, and any_of stops at its first success. So one thing is bought per
        // call, and an offer that fails gives way to the next best.
        return std::ranges::any_of(offers, [&](const Offer& offer) { return Take(offer); });
    };
    if (buyOf(wanted, true) || BuyLand(false))
        return true;
    // With nothing of that kind to be had, new homes or shops still move the city on; the money for upgrades is kept
    // for land.
    return wanted.front() != BuildingKind::Power &&
           (buyOf({BuildingKind::Commercial}, false) || buyOf({BuildingKind::Residential}, false));
}

bool Player::Take(const Offer& offer) {
    if (offer.existing) {
        const int level = offer.existing->CurrentLevel();
        if (!Open(*offer.existing) || !game->CanTap("UpgradeButton")) {
            CloseMessages();
            return false;
        }
        Tap("UpgradeButton");
        CloseMessages();
        // Compares with the level from before the tap, as the button may be tapped without an
        // upgrade starting.
        return offer.existing->IsUpgrading() || offer.existing->CurrentLevel() > level;
    }
    const std::optional<GridIndex> spot = SpotFor(*offer.entry);
    return spot && Place(*offer.entry, *spot);
}

bool Player::FreeForBuilding(GridIndex cell, int groundType) const {
    const GridElement* element = ElementAt(cell);
    // Street rows are kept free even before a road lies there. Despite its name railRows holds
    // single cells as v * 1000 + u, so cell u 12, v 3 is 3012; u must stay below 1000 to keep the
    // keys apart.
    return element && element->Unlocked() && element->Type() == groundType && !element->Tile() &&
           !IsStreetRow(cell.v) && !railRows.contains(cell.v * 1000 + cell.u);
}

// Takes the first fit, row by row from the low corner. A building of 2 by 3 anchored at u 5, v 7
// covers u 4 to 5 and v 5 to 7, and may face the street in row 4 or the one in row 8. Gives
// nullopt when nothing fits.
std::optional<GridIndex> Player::SpotFor(const CatalogueEntry& entry) const {
    const GridSize size = Grid().Size();
    for (int v = 0; v < size.v; ++v)
        for (int u = 0; u < size.u; ++u) {
            // The anchor is the far corner; the footprint reaches back from it.
            const int top = v - entry.gridSizeV + 1, left = u - entry.gridSizeU + 1;
            if (top < 0 || left < 0)
                continue;
            bool free = true;
            for (int fv = top; free && fv <= v; ++fv)
                for (int fu = left; free && fu <= u; ++fu)
                    free = FreeForBuilding({fu, fv}, entry.requiredGridType);
            if (!free)
                continue;
            if (!entry.checkForRoad)
                return GridIndex{u, v};
            for (const int street : {top - 1, v + 1}) {
                if (!IsStreetRow(street))
                    continue;
                // Counts a cell as fit for the street if it has a road or is empty, unlocked land.
                // Place lays what is missing, so the road need not be there yet.
                bool paved = true;
                for (int fu = left; paved && fu <= u; ++fu) {
                    const GridElement* element = ElementAt({fu, street});
                    paved = element && element->Unlocked() && element->Type() == ElementType::Land &&
                            (!element->Tile() || element->Tile()->road() != nullptr);
                }
                if (paved)
                    return GridIndex{u, v};
            }
        }
    return std::nullopt;
}

void Player::DrawWay(const std::string& way, const std::vector<GridIndex>& cells) {
    Tap("RoadsButton");
    Tap(way + "Button");
    // A cell that cannot be tapped is skipped, so that the others are still laid and confirmed
    // with OK.
    for (GridIndex cell : cells)
        try {
            game->TapCell(cell.u, cell.v);
        } catch (const DriveError&) {
        }
    Tap("OKButton");
    CloseMessages();
}

// Leaves the shop with the card tapped, ready for BuildButton. If the card is never reached, it
// closes what is open and returns false.
bool Player::ChooseInShop(const std::string& category, const std::string& name) {
    // A message may come up a moment after the move before, such as the one for too little cash after a road.
    game->Wait(0.5);
    CloseMessages();
    Tap("ShopButton");
    Tap(category + "Button");
    // The list keeps its place; the player looks both ways along it.
    for (int drags = 0; drags < 24; ++drags) {
        if (SceneObject* card = CardOf(name)) {
            try {
                game->Tap(*card);
                game->Wait(0.3);
                return true;
            } catch (const DriveError&) {
            }
        }
        // Twelve drags of 400 one way, then twelve of 700 back. The way back is longer (8400
        // against 4800), so it also covers cards that lay before the starting point.
        if (drags < 12)
            game->Drag({900, 300}, {500, 300});
        else
            game->Drag({300, 300}, {1000, 300});
        game->Wait(0.5);
    }
    CloseMessages();
    return false;
}

// Lays the road, picks the building in the shop, drags its preview to the anchor and confirms. The
// anchor should come from a check such as SpotFor, since nothing here tests whether the ground is
// free.
bool Player::Place(const CatalogueEntry& entry, GridIndex anchor) {
    if (entry.checkForRoad) {
        // The first candidate is the row just before the footprint: with the anchor in row 7 and a
        // depth of 3, that is row 4. Cells that already have a road are left out of the drawing.
        for (const int street : {anchor.v - entry.gridSizeV, anchor.v + 1}) {
            if (!IsStreetRow(street))
                continue;
            std::vector<GridIndex> missing;
            for (int u = anchor.u - entry.gridSizeU + 1; u <= anchor.u; ++u)
                if (!IsWay({u, street}))
                    missing.push_back({u, street});
            if (!missing.empty())
                DrawWay("Road", missing);
            break;
        }
    }
    if (!ChooseInShop(CategoryOf(entry.kind), entry.name))
        return false;
    Tap("BuildButton");
    game->Wait(2);
    // Far places are reached in short drags, the camera following the building.
    try {
        for (int hops = 0; hops < 40; ++hops) {
            // Looked up again on each round, because a drag may end on another cell than the one
            // aimed for. The limit of 40 rounds ends the search if the preview never arrives.
            const GridTile* preview = nullptr;
            for (const GridTile* tile : SceneObject::FindAll<GridTile>())
                if (tile->status() == GridTile::Status::Preview)
                    preview = tile;
            if (!preview || preview->index() == anchor)
                break;
            const GridIndex from = preview->index();
            // Moves at most 4 cells along each axis. From u 2, v 3 to the anchor at u 12, v 5 it
            // goes by way of 6, 5 and 10, 5, so three drags are enough.
            const GridIndex to{from.u + std::clamp(anchor.u - from.u, -4, 4),
                               from.v + std::clamp(anchor.v - from.v, -4, 4)};
            game->DragCell(from.u, from.v, to.u, to.v);
            game->Wait(1);
        }
        Tap("OKButton");
    } catch (const DriveError&) {
    }
    CloseMessages();
    // The grid decides whether it worked, whatever happened to the taps above. If the building is
    // not there, the placing is cancelled, so that no preview is left for the next move.
    const GridTile* placed = Grid().TileAt(anchor);
    if (!placed || placed->Object().name != entry.name) {
        if (game->CanTap("CancelButton"))
            Tap("CancelButton");
        CloseMessages();
        return false;
    }
    ++bought[entry.name];
    return true;
}

bool Player::BuyLand(bool forSpecials) {
    // For the special buildings, the block on the way to the nearest one still out of reach; else the cheapest block
    // that can be bought, if the money is there and nothing else is wanted.
    std::vector<GridIndex> targets;
    if (forSpecials) {
        // A building may stand across blocks, and needs all of them.
        auto aim = [&](MTRBuilding& building) {
            if (building.Tile())
                for (GridIndex cell : building.Tile()->footprint())
                    if (!Land().IsUnlockedAt(cell))
                        targets.push_back(cell);
        };
        for (MTRHydroStation* hydro : Own<MTRHydroStation>())
            aim(*hydro);
        for (MTRTradingCenter* center : Own<MTRTradingCenter>())
            aim(*center);
        for (MTRCurrencyExchangeOffice* office : Own<MTRCurrencyExchangeOffice>())
            aim(*office);
        // Without a cell still locked there is nothing to aim at, and the caller goes on to its
        // next step.
        if (targets.empty())
            return false;
    }
    // Steps along both axes from the middle of the block to the nearest target. A block at 20, 0
    // of size 10 by 10 has its centre at 25, 5, so a target at 31, 8 is 6 + 3 = 9 away.
    auto distance = [&](const ExpansionBlock& block) {
        const GridIndex centre{block.Origin().u + block.Size().u / 2, block.Origin().v + block.Size().v / 2};
        int nearest = std::numeric_limits<int>::max();
        for (GridIndex target : targets)
            nearest = std::min(nearest, std::abs(target.u - centre.u) + std::abs(target.v - centre.v));
        return nearest;
    };
    ExpansionBlock* cheapest = nullptr;
    Decimal price = 0;
    for (ExpansionBlock* block : Land().Blocks()) {
        if (block->Unlocked() || !block->CanUnlock() || !block->BuySign())
            continue;
        // A block with fewer than 20 land cells offers little room to build, but it may still be
        // needed on the way to a special building.
        if (!forSpecials && block->LandElements() < 20)
            continue;
        const Decimal cash = block->CalculatePrice().GetValue("Cash");
        // For the special buildings the nearest block wins at any price, so cheapest may then hold
        // a dear one. If the cash falls short, the method gives up below and takes no other block
        // instead.
        if (!cheapest || (forSpecials ? distance(*block) < distance(*cheapest) : cash < price))
            cheapest = block, price = cash;
    }
    if (!cheapest || Cash() < price)
        return false;
    if (!TapThrough(cheapest->BuySign()->Object()))
        return false;
    Tap("BuyExpansionPopup/Window/CashButton");
    CloseMessages();
    if (!cheapest->Unlocked())
        return false;
    ++landBought;
    // Goes through Pass, so this time counts as part of the visit.
    Pass(16);
    return true;
}

// Works over several turns: first a place is chosen and the rails are drawn, then the station is
// built once it can be paid for. railCorner remembers that the first part is done, and stationRuns
// ends the work for good.
bool Player::LayRailway() {
    if (stationRuns || City().Level() < 15 || Cash() < 150000)
        return false;
    const CatalogueEntry& station = *Catalogue::Get().Find("train_station");
    // A ring of seven by seven, with the station inside against its east side.
    constexpr int Side = 7;
    if (!railCorner) {
        const GridSize size = Grid().Size();
        for (int v = 0; v + Side < size.v && !railCorner; ++v)
            for (int u = 0; u + Side < size.u && !railCorner; ++u) {
                bool free = true;
                for (int dv = 0; free && dv < Side; ++dv)
                    for (int du = 0; free && du < Side; ++du) {
                        const GridElement* element = ElementAt({u + du, v + dv});
                        free =
                            element && element->Unlocked() && element->Type() == ElementType::Land && !element->Tile();
                    }
                if (free)
                    railCorner = GridIndex{u, v};
            }
        // With no free square of 49 cells, more land is bought and the search starts again on a
        // later turn.
        if (!railCorner)
            return BuyLand(false);
        // Reserves the whole square, not just the ring, before anything is drawn, so that SpotFor
        // puts no building inside.
        for (int dv = 0; dv < Side; ++dv)
            for (int du = 0; du < Side; ++du)
                railRows.insert((railCorner->v + dv) * 1000 + railCorner->u + du);
        const int u0 = railCorner->u, v0 = railCorner->v, last = Side - 1;
        // The cells follow one another around the square. The last side runs back to the first
        // corner, so 25 taps cover the 24 cells and close the ring.
        std::vector<GridIndex> ring;
        for (int du = 0; du < last; ++du)
            ring.push_back({u0 + du, v0});
        for (int dv = 0; dv < last; ++dv)
            ring.push_back({u0 + last, v0 + dv});
        for (int du = last; du > 0; --du)
            ring.push_back({u0 + du, v0 + last});
        for (int dv = last; dv >= 0; --dv)
            ring.push_back({u0, v0 + dv});
        DrawWay("Rail", ring);
        return true;
    }
    // Returning false here lets the turn go on to ordinary purchases while the money for the
    // station is still short.
    if (Cash() < station.initialPurchasePrice.GetValue("Cash"))
        return false;
    // The station's 3 by 3 cells end at this corner: columns 3 to 5 and rows 2 to 4 of the square,
    // counted from 0. Column 6 is the east side of the ring, so the station touches the rails
    // there.
    const GridIndex anchor{railCorner->u + Side - 2, railCorner->v + 4};
    for (int dv = 0; dv < 3; ++dv)
        for (int du = 0; du < 3; ++du)
            railRows.erase((anchor.v - dv) * 1000 + anchor.u - du);
    // After a failure the rails and railCorner stay as they are, so a later turn tries only the
    // station again.
    if (!Place(station, anchor))
        return false;
    stationRuns = true;
    return true;
}

} // namespace Testing
