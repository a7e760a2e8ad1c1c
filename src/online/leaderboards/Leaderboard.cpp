/*
 * Keeps the records of a board in order and numbers them from a first rank, so that a record's
 * position gives its rank. Updating, reordering and shrinking all go through the same sort, which
 * also writes the ranks into the records. Records are found by `Qagid`.
 */
#include "online/leaderboards/Leaderboard.h"

#include "engine/base/Math.h"

namespace Kestrel::Cloud {

Leaderboard::Leaderboard(int size, int startsAt, const std::vector<std::shared_ptr<LeaderboardEntry>>& records)
    : _firstRank(startsAt), _size(size) {
    // Copies the pointers and not the records, so the ranks written next also show in the caller's
    // entries.
    _records.assign(records.begin(), records.end());
    // Without a comparison the given order stays, and only the ranks are filled in.
    sortLeaderboard(nullptr);
}

int Leaderboard::GetRank(const LeaderboardEntry& entry) const {
    // An entry that is not on the board has index -1 and so gets the rank before the first: 0 if
    // the board starts at 1.
    return RankAt(IndexOf(entry.Qagid));
}

Leaderboard& Leaderboard::ReOrder(const Comparison& sort) {
    sortLeaderboard(sort);
    return *this;
}

void Leaderboard::UpdateRecord(const std::string& qagid, const std::string& username, int primaryScore,
                               int secondaryScore, int tertiaryScore, int quaternaryScore, const Comparison& sort) {
    const int index = IndexOf(qagid);
    LeaderboardEntry& entry =
        index < 0 ? *_records.emplace_back(std::make_shared<LeaderboardEntry>()) : *_records[index];
    // Votes and island state are carried over from the old record, since the caller does not
    // supply them. The rank is not; the sort below sets it.
    entry = {qagid,         username,        primaryScore, secondaryScore,
             tertiaryScore, quaternaryScore, entry.Votes,  entry.IslandReady};
    sortLeaderboard(sort);
    // At most one record was added, so one is removed. It can be the new one, if that sorted last.
    if (Count() > _size)
        _records.pop_back();
}

void Leaderboard::ShrinkBoardAround(const std::string& qagid, int paddingSize, const Comparison& sort) {
    sortLeaderboard(sort);
    const int index = IndexOf(qagid);
    if (index < 0)
        return;
    // A negative padding counts as 0. The upper bound keeps the sums below from overflowing and
    // still covers the whole board.
    const int padding = std::clamp(paddingSize, 0, Count());
    const int start = std::max(0, index - padding);
    // The tail is cut before the front, while `index` still fits. With ten records from rank 1,
    // index 6 and padding 2, nine are kept, then four are erased, which leaves ranks 5 to 9 and a
    // first rank of 5.
    _records.resize(std::min(Count(), index + padding + 1));
    _records.erase(_records.begin(), _records.begin() + start);
    _firstRank = RankAt(start);
}

void Leaderboard::sortLeaderboard(const Comparison& sort) {
    // A negative result puts `a` first. The sort is stable, so tied records keep their order.
    if (sort)
        std::ranges::stable_sort(_records, [&](const auto& a, const auto& b) { return sort(*a, *b) < 0; });
    for (int i = 0; i < Count(); ++i)
        _records[i]->Rank = RankAt(i);
}

int Leaderboard::IndexOf(const std::string& qagid) const {
    const auto found = std::ranges::find(_records, qagid, &LeaderboardEntry::Qagid);
    return found == _records.end() ? -1 : int(found - _records.begin());
}

int Leaderboard::RankAt(int index) const {
    // The first rank is whatever the server said.
    return Math::ToInt(double(_firstRank) + index);
}

void Leaderboard::FromStorage(const StoredDictionary& dictionary) {
    _records = dictionary.Get(RecordsKey, Entries());
    // The other methods dereference each record without a check, so stored nulls must not get in.
    std::erase(_records, nullptr);
    dictionary.Read(FirstRankKey, _firstRank);
    dictionary.Read(SizeKey, _size);
}

StoredDictionary Leaderboard::ToStorage() const {
    return {{RecordsKey, _records}, {FirstRankKey, _firstRank}, {SizeKey, _size}};
}

} // namespace Kestrel::Cloud
