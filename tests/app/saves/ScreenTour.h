#pragma once

#include "support/drive/Driver.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace Testing {

/// Opens every screen of the island that the player can reach, by the moves that reach it: the HUD's buttons and
/// those of the popups they open, each shop tab, the island's land signs and its buildings, one of each kind. What no
/// button opens on the desktop (a level reached, a reward paid, money that a purchase lacks, a promotion) is brought
/// about as the game does. Each stop begins and ends on the HUD.
///
///     ScreenTour tour(*game);
///     for (std::size_t stop = 0; stop < tour.Stops().size(); ++stop)
///         tour.Visit(stop);
///     EXPECT_EQ(tour.Unreached(), std::vector<std::string>());
class ScreenTour {
public:
    /// On the island's HUD. The stops of the buildings are those of the island as it is.
    explicit ScreenTour(Driver& game);

    struct Stop {
        /// What it opens, in the player's words; the same for the same stop of another tour.
        std::string name;
        std::function<void()> open;
    };
    const std::vector<Stop>& Stops() const { return stops; }

    /// Opens it, and goes back to the HUD.
    void Visit(std::size_t stop);
    /// The same by its name; false when this island has no such stop.
    bool Visit(const std::string& name);

    /// The screens of the island's interface that no visit showed, by their names.
    std::vector<std::string> Unreached() const;

private:
    void Taps(std::vector<std::string> names);
    /// Notes the screen that is current.
    void Look();
    void BackToTheHud();
    void AddBuildingStops();

    Driver& game;
    std::vector<Stop> stops;
    std::set<std::string> seen;
};

} // namespace Testing
