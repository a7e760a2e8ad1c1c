#pragma once

#include "online/leaderboards/LeaderboardEntry.h"
#include "online/leaderboards/Ranking.h"

namespace Kestrel::Cloud {

/// A board of the live client: a page as the server sent it, or several put together.
class Leaderboard : public Ranking<LeaderboardEntry> {
public:
    using Ranking::Ranking;
};

} // namespace Kestrel::Cloud
