#pragma once

#include "support/EngineTest.h"
#include "support/drive/Driver.h"

#include <optional>

namespace Bench {

/// How much of the island a city covers: all of it, a quarter of the land blocks around the starting land, or only
/// the starting land of a new game, with nothing built.
enum class Extent { Full = 1, Quarter = 4, New };

/// What a prepared city holds, counted when it was laid out.
struct CityFigures {
    int landBlocks = 0;
    int buildings = 0;
    int wayPieces = 0;
};

/// A city of the given extent, laid out once and saved, and then opened afresh from its files for each benchmark:
/// the land bought, rows of streets with buildings on both sides, and the traffic running.
///
///     Bench::City& city = Bench::City::Open(Bench::Extent::Full);
///     city.Game().Wait(1);
class City {
public:
    /// Closes the city that is open. The first opening of an extent lays the city out, which takes a while.
    static City& Open(Extent extent);
    /// Quits nothing and saves nothing, so that the files stay as they were laid out.
    static void CloseAll();
    /// Lays out the full island into `folder`, with data, cache and config in "share", "cache" and "config" below it,
    /// so that the game in a window can be started on it through the XDG variables.
    static CityFigures PrepareForWindow(const std::string& folder);

    Testing::Driver& Game() { return *game; }
    const CityFigures& Figures() const { return figures; }

    /// Starts the game on the saved files and goes on to the island, and lets the traffic fill the streets unless
    /// `settle` is false. The old game must be closed.
    void StartFromFiles(bool settle = true);
    /// Drops the running game without saving.
    void Kill();
    /// Puts the files and the clock back as they were when the city was laid out, so that each start finds the same
    /// city at the same time. The game must be closed.
    void Restore();
    /// The camera as far out as it goes, and settled.
    void ZoomOutFully();

private:
    explicit City(Extent extent);
    void Install() const;
    void KeepLaidOut();
    void LayOut();

    Extent extent;
    Testing::TemporaryFolder folder;
    std::shared_ptr<Vantor::VirtualClock> clock = std::make_shared<Vantor::VirtualClock>();
    std::optional<Testing::Driver> game;
    CityFigures figures;
    std::string data, cache, config;
    Vantor::VirtualClock laidOutClock;
};

/// Counts of what stands on the island right now.
CityFigures CountCity();
/// The vehicles on the ways.
int CountTraffic();

} // namespace Bench
