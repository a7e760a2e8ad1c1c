#pragma once

#include "core/storage/IStorable.h"
#include "core/storage/StoredForward.h"
#include <string>

namespace Kestrel::Cloud {

/// One line of a board.
class LeaderboardEntry : public IStorable {
public:
    LeaderboardEntry() = default;
    LeaderboardEntry(std::string qagid, std::string username, int primaryScore, int secondaryScore, int tertiaryScore,
                     int quaternaryScore, int votes, bool islandReady);

    void FromStorage(const StoredDictionary& dictionary) override;
    StoredDictionary ToStorage() const override;

    int Votes = 0;
    bool IslandReady = false;
    std::string Username;
    /// The install's id, which identifies the entry.
    std::string Qagid;
    int PrimaryScore = 0;
    int SecondaryScore = 0;
    int TertiaryScore = 0;
    int QuaternaryScore = 0;
    /// Set by the board that holds it, and not stored.
    int Rank = 0;
};

} // namespace Kestrel::Cloud
