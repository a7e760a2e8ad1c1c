/*
 * Drives the simulated player through days of short visits and holds its pace to limits, once over
 * a brief start and once over a long game that is skipped unless asked for. The fixture turns a
 * day into three visits, looks up levels in the recorded curve and prints what the city earned,
 * bought and still waits for. Each test calls Begin once and from then on only moves time forward,
 * so every check sees the sum of all visits before it.
 */
#include "ui/progression/Player.h"

#include "app/catalogue/Catalogue.h"
#include "city/buildings/MTRBuilding.h"
#include "world/grid/GridTile.h"

#include <cstdlib>
#include <fstream>

namespace Testing {
namespace {

// In seconds, the unit that Visit and Elapsed work in.
constexpr double Minute = 60, Hour = 3600, Day = 86400;

class ProgressionTest : public Player {
protected:
    /// Three visits a day, each of some minutes, the last before the night.
    void PlayDay(double minutes) {
        // Play and absence add up to 6 + 6 + 12 = 24 hours whatever the length of a visit. The
        // gaps match the player's default rhythmHours, by which it judges shops, so the two have
        // to change together.
        Visit(minutes * Minute, 6 * Hour - minutes * Minute);
        Visit(minutes * Minute, 6 * Hour - minutes * Minute);
        Visit(minutes * Minute, 12 * Hour - minutes * Minute);
    }

    // Gives -1 for a level that was not reached.
    double DayOf(int level) const {
        for (const Point& point : Curve())
            if (point.level == level)
                return point.day;
        return -1;
    }

    /// Where the day's XP came from, to see what holds a level back.
    void PrintDay() {
        const double xp = City().CurrenciesEarned().GetValue("XP").ToDouble();
        const double perHour = City().CalculateProfitPerHour().GetValue("XP").ToDouble();
        std::printf("day %.0f level %d xp %.0f (+%.0f) xp/h of shops %.0f cash %.0f land %d\n", Elapsed() / Day,
                    City().Level(), xp, xp - lastXP, perHour, Cash().ToDouble(), landBought);
        // Kept for the next call, so that the bracketed figure is the XP earned since the previous
        // print.
        lastXP = xp;
        std::string shops;
        for (const auto& [name, count] : bought)
            shops += " " + name + "=" + std::to_string(count);
        std::string specials;
        for (const std::string& name : activated)
            specials += " " + name;
        std::printf("  station %d specials%s; bought%s\n", stationRuns, specials.c_str(), shops.c_str());
        // What still holds each special building back.
        for (MTR::MTRBuilding* building : Vantor::SceneObject::FindAll<MTR::MTRBuilding>()) {
            const MTR::CatalogueEntry* entry = MTR::Catalogue::Get().Find(building->CachedName());
            if (!entry || !entry->activatable || !building->Tile())
                continue;
            std::string title;
            const std::optional<std::string> reason = building->ReasonWhyCantUpgrade(title);
            const MTR::GridIndex at = building->Tile()->index();
            std::printf("  %s (%d,%d) level %d%s: %s\n", building->CachedName().c_str(), at.u, at.v,
                        building->CurrentLevel(), building->IsUpgrading() ? " upgrading" : "",
                        building->CanUpgrade() ? "can upgrade" : reason.value_or("-").c_str());
        }
        std::fflush(stdout);
    }
    double lastXP = 0;

    /// Both hydro stations, the trading center and the exchange office are switched on, and the world bank stands.
    static bool AllSpecialsActive() {
        int on = 0, specials = 0;
        for (MTR::MTRBuilding* building : Vantor::SceneObject::FindAll<MTR::MTRBuilding>()) {
            const MTR::CatalogueEntry* entry = MTR::Catalogue::Get().Find(building->CachedName());
            if (entry && (entry->activatable || entry->name == "world_bank") && building->Tile())
                ++specials, on += building->CurrentLevel() > 0 && building->IsConstructed();
        }
        // The fixed count keeps a city that still lacks some of them from passing; with none
        // standing, the second half alone would hold as 0 == 0.
        return specials == 5 && on == specials;
    }

    void PrintCurve(bool quietly = false) const {
        std::ofstream file;
        // Opening the file replaces its content, so the quiet call after each day leaves the curve
        // up to that day even when the test fails later.
        if (const char* path = std::getenv("HARBORVIEW_CURVE"))
            file.open(path);
        for (const Point& point : Curve()) {
            if (!quietly)
                std::printf("level %d at day %.3f\n", point.level, point.day);
            if (file)
                file << point.day << ',' << point.level << '\n';
        }
    }
};

TEST_F(ProgressionTest, TheFirstHalfHourKeepsThePlayerBusyAndReachesLevelFive) {
    Begin();
    Visit(30 * Minute, 4 * Hour);
    PrintCurve();
    std::printf("longest idle in the first ten minutes: %.0f s\n", LongestIdle());
    EXPECT_LE(LongestIdle(), 60);
    // Has to stop the test here: an unreached level would give -1 * Day below, which is under any
    // limit.
    ASSERT_GE(DayOf(5), 0);
    EXPECT_LE(DayOf(5) * Day, 30 * Minute);

    // The rest of the first day and the second.
    Visit(5 * Minute, 8 * Hour);
    PlayDay(5);
    PrintCurve();
    EXPECT_GE(City().Level(), 10);
}

/// Several minutes long: run it by name (see docs/progression.md).
TEST_F(ProgressionTest, DISABLED_ALongGameReachesLevelFiftyWithEverythingRunning) {
    Begin();
    int lastLevel = 1;
    double lastRise = 0;
    while (City().Level() < 52 || !stationRuns || !AllSpecialsActive()) {
        PlayDay(5);
        PrintDay();
        PrintCurve(true);
        if (City().Level() > lastLevel)
            lastLevel = City().Level(), lastRise = Elapsed();
        // These two limits end a loop that would otherwise run for ever: six game days without a
        // new level, or 45 days in all.
        ASSERT_LT(Elapsed() - lastRise, 6 * Day) << "stuck at level " << lastLevel;
        ASSERT_LT(Elapsed(), 45 * Day) << "level " << City().Level() << ", station " << stationRuns << ", specials on "
                                       << activated.size();
    }
    PrintCurve();
    for (const auto& [name, count] : bought)
        std::printf("bought %d %s\n", count, name.c_str());
    std::printf("land blocks %d\n", landBought);
}

} // namespace
} // namespace Testing
