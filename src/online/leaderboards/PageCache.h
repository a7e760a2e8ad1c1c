#pragma once

#include "core/storage/StorableDictionary.h"
#include "online/leaderboards/Leaderboard.h"
#include "online/leaderboards/ScoreRecord.h"

namespace Kestrel::Cloud {

/// The pages of one ranking as they were last fetched, by page number.
class PageCache : public StorableDictionary<Leaderboard> {
public:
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

    /// The records of a page's answer, up to `MostEntriesKept`; no list counts as none.
    static std::vector<ScoreRecord> ParseRecords(const Json& data);
    /// Replaces a page. Its first record's `rank` is where it starts.
    void Store(int page, const std::vector<ScoreRecord>& records, int ScoreRecord::*rank);
    /// One board of at most `size` of the cached entries themselves, numbered on from the lowest page that has any.
    Leaderboard CollectAndCreateBoard(int size, const Pages& pages) const;
};

} // namespace Kestrel::Cloud
