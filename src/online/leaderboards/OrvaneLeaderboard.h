#pragma once

#include "online/leaderboards/OrvaneLeaderboardEntry.h"
#include "online/leaderboards/OrvaneScoreRecord.h"
#include "online/leaderboards/Ranking.h"

namespace KestrelEngine::Orvane {

/// A board of the older client.
class Leaderboard : public Kestrel::Cloud::Ranking<LeaderboardEntry> {
public:
    /// Declared for records; nothing stores them.
    class StorableRecords : public StorableList<std::shared_ptr<ScoreRecord>> {};
    class Users {};

    using Ranking::Ranking;
};

} // namespace KestrelEngine::Orvane
