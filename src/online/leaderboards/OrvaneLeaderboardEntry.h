#pragma once

#include "core/storage/StoredContainers.h"
#include "online/leaderboards/ScoreLine.h"

namespace KestrelEngine::Orvane {

/// One line of a board of the older client: a player and four scores, without votes.
class LeaderboardEntry : public Kestrel::Cloud::ScoreLine, public IStorable {
public:
    LeaderboardEntry() = default;
    LeaderboardEntry(std::string qagid, std::string username, int primaryScore, int secondaryScore, int tertiaryScore,
                     int quaternaryScore)
        : ScoreLine{std::move(username), std::move(qagid), primaryScore,
                    secondaryScore,      tertiaryScore,    quaternaryScore} {}

    /// With its rank.
    std::shared_ptr<LeaderboardEntry> Copy() const { return std::make_shared<LeaderboardEntry>(*this); }

    void FromStorage(const StoredDictionary& dictionary) override { ReadScores(dictionary); }
    StoredDictionary ToStorage() const override { return WriteScores(); }

    friend Kestrel::Cloud::ScoreLine& LineOf(LeaderboardEntry& entry) { return entry; }
    friend const Kestrel::Cloud::ScoreLine& LineOf(const LeaderboardEntry& entry) { return entry; }
};

} // namespace KestrelEngine::Orvane
