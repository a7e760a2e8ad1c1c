#pragma once

#include "core/storage/StorableList.h"
#include "online/leaderboards/LeaderboardEntry.h"

#include <functional>
#include <limits>

namespace Kestrel::Cloud {

/// A run of entries that starts at some rank. Copies of a board share its entries.
class Leaderboard : public IStorable {
public:
    class Entries : public StorableList<std::shared_ptr<LeaderboardEntry>> {};
    /// Negative when the first entry ranks higher. An empty one leaves the order alone.
    using Comparison = std::function<int(const LeaderboardEntry&, const LeaderboardEntry&)>;

    static constexpr char RecordsKey[] = "entries";
    static constexpr char FirstRankKey[] = "firstRank";
    static constexpr char SizeKey[] = "size";
    /// The first rank of a board put together from no page: none of its entries has a rank from the server.
    static constexpr int NoRank = std::numeric_limits<int>::max();

    Leaderboard() = default;
    Leaderboard(int size, int startsAt, const std::vector<std::shared_ptr<LeaderboardEntry>>& records = {});

    const Entries& Records() const { return _records; }
    int Count() const { return int(_records.size()); }
    int FirstRank() const { return _firstRank; }
    /// By install id; one less than the first rank for an install that is not on the board.
    int GetRank(const LeaderboardEntry& entry) const;

    Leaderboard& ReOrder(const Comparison& sort);
    /// Updates or adds the install's entry, sorts, and drops the last entry if the board has outgrown its size.
    void UpdateRecord(const std::string& qagid, const std::string& username, int primaryScore, int secondaryScore,
                      int tertiaryScore, int quaternaryScore, const Comparison& sort);
    /// Keeps the install's entry and up to `paddingSize` on either side of it.
    void ShrinkBoardAround(const std::string& qagid, int paddingSize, const Comparison& sort);

    void FromStorage(const StoredDictionary& dictionary) override;
    StoredDictionary ToStorage() const override;

private:
    void sortLeaderboard(const Comparison& sort);
    /// -1 for an install that is not on the board.
    int IndexOf(const std::string& qagid) const;
    int RankAt(int index) const;

    Entries _records;
    int _firstRank = 1;
    int _size = 20;
};

} // namespace Kestrel::Cloud
