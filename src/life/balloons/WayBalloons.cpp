/*
 * Compares the pieces of a way with the unlocked land to decide whether citizens ask for more.
 */
#include "life/balloons/WayBalloons.h"

#include "city/state/MTRGameStats.h"
#include "ui/popups/PopupManager.h"

namespace MTR {
namespace {

/// Enough for any amount of land.
constexpr int PlentyOfPieces = 40;

} // namespace

// Ten roads at 5 cells each cover 50 land elements, so the 51st asks for more; from 40 pieces on,
// the land no longer counts.
bool WayBalloon::IsShortOf(const char* way, int landCellsPerPiece) const {
    const int pieces = stats->NumberOf(way);
    return pieces < PlentyOfPieces && stats->NumberOfUnlockedLandElements > pieces * landCellsPerPiece;
}

void WayBalloon::OnAccepted() {
    PopupManager::Instance()->OpenRoadMenu();
}

bool MTRWalkBalloon::HasCause() {
    return IsShortOf("Walkway", 8);
}

bool MTRBoatBalloon::HasCause() {
    return IsShortOf("River", 8);
}

bool MTRCarBalloon::HasCause() {
    return IsShortOf("Road", 5);
}

} // namespace MTR
