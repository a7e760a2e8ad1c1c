#pragma once

#include "core/storage/StorableDictionary.h"
#include "engine/base/Json.h"
#include "online/leaderboards/Leaderboard.h"
#include "online/leaderboards/ScoreRecord.h"

#include <functional>

namespace Kestrel::Cloud {

/// Which pages a ranking is fetched in, for both clients.
struct PageSets {
    static constexpr int PageSize = 20;
    /// Of one answer. The cache is saved with the city, so there has to be a limit.
    static constexpr std::size_t MostEntriesKept = std::size_t{5} * PageSize;

    using Pages = std::vector<int>;

    /// Pages 1 and up, enough for `topSize` entries.
    static Pages TopPages(int topSize);
    /// The page and its two neighbours; none for the unknown page -1.
    static Pages PagesAround(int page);
    /// Each page once, at its first place.
    static Pages Joined(Pages first, const Pages& second);
    /// The objects of a page's answer, up to `MostEntriesKept`; no list counts as none.
    static std::vector<Json> RecordObjects(const Json& data);
};

/// The pages of one ranking as they were last fetched, by page number. `Board` is a `Ranking`; `MakeEntry(record)`
/// gives the board line of a `Record`.
template <class Board, class Record>
class BoardPages : public StorableDictionary<Board>, public PageSets {
public:
    static std::vector<Record> ParseRecords(const Json& data) {
        std::vector<Record> records;
        for (const Json& object : RecordObjects(data))
            records.push_back(*Record::fromJson(object));
        return records;
    }

    /// Replaces a page. Its first record's `rank` is where it starts.
    void Store(int page, const std::vector<Record>& records, auto rank) {
        typename Board::Entries entries;
        for (const Record& record : records)
            entries.push_back(MakeEntry(record));
        this->Set(std::to_string(page),
                  records.empty() ? Board() : Board(PageSize, std::invoke(rank, records.front()), entries));
    }

    /// One board of at most `size` of the cached entries themselves, numbered on from the lowest page that has any.
    Board CollectAndCreateBoard(int size, const Pages& pages) const {
        typename Board::Entries entries;
        int firstRank = Board::NoRank;
        // An empty page starts at rank 1 whatever its place, so it counts only while no page has entries.
        int emptyFirstRank = Board::NoRank;
        for (const int page : pages) {
            const Board* board = this->Find(std::to_string(page));
            if (!board)
                continue;
            int& lowest = board->Count() == 0 ? emptyFirstRank : firstRank;
            lowest = std::min(lowest, board->FirstRank());
            entries.insert(entries.end(), board->Records().begin(), board->Records().end());
        }
        entries.resize(std::min(entries.size(), std::size_t(size)));
        return {size, entries.empty() ? std::min(firstRank, emptyFirstRank) : firstRank, entries};
    }
};

std::shared_ptr<LeaderboardEntry> MakeEntry(const ScoreRecord& record);

/// The live client's pages.
class PageCache : public BoardPages<Leaderboard, ScoreRecord> {};

} // namespace Kestrel::Cloud
