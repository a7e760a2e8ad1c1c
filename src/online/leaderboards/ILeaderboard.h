#pragma once

#include "online/leaderboards/ILeaderboardEntry.h"

#include <memory>
#include <vector>

namespace Kestrel::Cloud {

/// A board seen through its entries. The boards of the game are `Leaderboard`s, which do not take this form.
class ILeaderboard {
public:
    virtual ~ILeaderboard() = default;

    virtual std::vector<std::shared_ptr<ILeaderboardEntry>> Entries() const = 0;
    virtual int GetRank(const ILeaderboardEntry& entry) const = 0;
    virtual void UpdateEntry(const std::string& installUuid, const std::string& playername, int primaryScore,
                             int secondaryScore, int tertiaryScore, int quaternaryScore) = 0;
    virtual void ShrinkBoardAround(const std::string& installUuid, int paddingSize) = 0;
};

} // namespace Kestrel::Cloud
