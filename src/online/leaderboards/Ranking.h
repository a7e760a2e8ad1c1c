#pragma once

#include "core/storage/StorableList.h"
#include "engine/base/Math.h"
#include "online/leaderboards/ScoreLine.h"

#include <algorithm>
#include <functional>
#include <limits>

namespace Kestrel::Cloud {

/// A run of entries that starts at some rank; both clients' boards are one. Copies of a board share its entries.
/// `Entry` is storable and gives its `ScoreLine` through `LineOf(entry)`.
template <class Entry>
class Ranking : public IStorable {
public:
    class Entries : public StorableList<std::shared_ptr<Entry>> {};
    /// Negative when the first entry ranks higher. An empty one leaves the order alone.
    using Comparison = std::function<int(const Entry&, const Entry&)>;

    static constexpr char RecordsKey[] = "entries";
    static constexpr char FirstRankKey[] = "firstRank";
    static constexpr char SizeKey[] = "size";
    /// The first rank of a board put together from no page: none of its entries has a rank from the server.
    static constexpr int NoRank = std::numeric_limits<int>::max();

    Ranking() = default;
    Ranking(int size, int startsAt, const std::vector<std::shared_ptr<Entry>>& records = {})
        : _firstRank(startsAt), _size(size) {
        _records.assign(records.begin(), records.end());
        sortLeaderboard(nullptr);
    }

    const Entries& Records() const { return _records; }
    int Count() const { return int(_records.size()); }
    int FirstRank() const { return _firstRank; }
    /// By install id; one less than the first rank for an install that is not on the board.
    int GetRank(const Entry& entry) const { return RankAt(IndexOf(LineOf(entry).Qagid)); }

    Ranking& ReOrder(const Comparison& sort) {
        sortLeaderboard(sort);
        return *this;
    }

    /// Updates or adds the install's entry, sorts, and drops the last entry if the board has outgrown its size.
    void UpdateRecord(const std::string& qagid, const std::string& username, int primaryScore, int secondaryScore,
                      int tertiaryScore, int quaternaryScore, const Comparison& sort) {
        const int index = IndexOf(qagid);
        ScoreLine& line = LineOf(index < 0 ? *_records.emplace_back(std::make_shared<Entry>()) : *_records[index]);
        line.Qagid = qagid;
        line.Username = username;
        line.PrimaryScore = primaryScore;
        line.SecondaryScore = secondaryScore;
        line.TertiaryScore = tertiaryScore;
        line.QuaternaryScore = quaternaryScore;
        sortLeaderboard(sort);
        if (Count() > _size)
            _records.pop_back();
    }

    /// Keeps the install's entry and up to `paddingSize` on either side of it.
    void ShrinkBoardAround(const std::string& qagid, int paddingSize, const Comparison& sort) {
        sortLeaderboard(sort);
        const int index = IndexOf(qagid);
        if (index < 0)
            return;
        const int padding = std::clamp(paddingSize, 0, Count());
        const int start = std::max(0, index - padding);
        _records.resize(std::min(Count(), index + padding + 1));
        _records.erase(_records.begin(), _records.begin() + start);
        _firstRank = RankAt(start);
    }

    void FromStorage(const StoredDictionary& dictionary) override {
        _records = dictionary.Get(RecordsKey, Entries());
        std::erase(_records, nullptr);
        dictionary.Read(FirstRankKey, _firstRank);
        dictionary.Read(SizeKey, _size);
    }

    StoredDictionary ToStorage() const override {
        return {{RecordsKey, _records}, {FirstRankKey, _firstRank}, {SizeKey, _size}};
    }

private:
    void sortLeaderboard(const Comparison& sort) {
        if (sort)
            std::ranges::stable_sort(_records, [&](const auto& a, const auto& b) { return sort(*a, *b) < 0; });
        for (int i = 0; i < Count(); ++i)
            LineOf(*_records[i]).Rank = RankAt(i);
    }

    /// -1 for an install that is not on the board.
    int IndexOf(const std::string& qagid) const {
        const auto found =
            std::ranges::find_if(_records, [&](const auto& entry) { return LineOf(*entry).Qagid == qagid; });
        return found == _records.end() ? -1 : int(found - _records.begin());
    }

    int RankAt(int index) const {
        // The first rank is whatever the server said.
        return Math::ToInt(double(_firstRank) + index);
    }

    Entries _records;
    int _firstRank = 1;
    int _size = 20;
};

} // namespace Kestrel::Cloud
