#pragma once

#include "app/catalogue/CatalogueEntry.h"
#include "ui/PlayerTest.h"
#include "world/grid/GridIndex.h"

#include <set>

namespace MTR {
class MTRBuilding;
class ExpansionBlock;
} // namespace MTR

namespace Testing {

/// A greedy player who comes back a few times a day. It reads what the screen and the shop tell it, and acts by taps
/// and drags alone: it keeps homes, jobs, power and happiness in step, collects profits, buys land when space runs
/// out, upgrades, lays a railway with a station and switches the special buildings on.
class Player : public PlayerTest {
protected:
    struct Point {
        double day = 0;
        int level = 1;
    };

    /// A new city, past the tutorial.
    void Begin();
    /// Plays that many seconds of game time, then leaves for `awaySeconds`; the game is quit meanwhile.
    void Visit(double playSeconds, double awaySeconds);

    /// Seconds of game and wall clock since the install.
    double Elapsed() const { return elapsed; }
    /// The longest stretch without a useful move, within the first `firstSeconds` of play.
    double LongestIdle() const { return longestIdle; }
    double firstSeconds = 600;
    /// When each level was reached.
    const std::vector<Point>& Curve() const { return curve; }
    /// Bought of each name.
    std::map<std::string, int> bought;
    int landBought = 0;
    bool stationRuns = false;
    std::set<std::string> activated;
    /// The hours between the starts of the visits of a day, and the minutes of each visit, by which the player
    /// judges what a shop will bring in.
    std::vector<double> rhythmHours{6, 6, 12};
    double visitMinutes = 5;

private:
    bool Turn();
    /// The cycles of that length a shop completes and the player collects over the next day.
    double CyclesOverADay(int profitTime) const;
    double WorthOf(const MTR::CatalogueEntry& entry) const;
    bool CollectProfits();
    bool ActivateSpecials();
    bool BuyWhatIsNeeded();
    bool BuyLand(bool forSpecials);
    bool LayRailway();

    struct Offer;
    std::vector<Offer> OffersOf(MTR::BuildingKind kind);
    bool Take(const Offer& offer);

    bool Place(const MTR::CatalogueEntry& entry, MTR::GridIndex anchor);
    std::optional<MTR::GridIndex> SpotFor(const MTR::CatalogueEntry& entry) const;
    bool FreeForBuilding(MTR::GridIndex cell, int groundType) const;
    void DrawWay(const std::string& way, const std::vector<MTR::GridIndex>& cells);
    bool ChooseInShop(const std::string& category, const std::string& name);
    bool TapThrough(Vantor::SceneObject& object);
    bool Open(MTR::MTRBuilding& building);
    void Pass(double seconds);
    void Record();

    double elapsed = 0;
    double played = 0;
    double visitStart = 0, visitEnd = 0;
    double idleSince = 0;
    double longestIdle = 0;
    std::vector<Point> curve{{0, 1}};
    std::set<int> railRows;
    std::optional<MTR::GridIndex> railCorner;
};

} // namespace Testing
