#include "online/leaderboards/PageCache.h"

#include "engine/base/Log.h"
#include "online/request/JSONParse.h"

#include <algorithm>
#include <limits>

namespace Kestrel::Cloud {

PageCache::Pages PageCache::TopPages(int topSize) {
    Pages pages;
    for (int page = 1; page <= (PageSize + topSize - 1) / PageSize; ++page)
        pages.push_back(page);
    return pages;
}

PageCache::Pages PageCache::PagesAround(int page) {
    if (page < 0 || page == std::numeric_limits<int>::max())
        return {};
    return {page - 1, page, page + 1};
}

PageCache::Pages PageCache::Joined(Pages first, const Pages& second) {
    for (const int page : second)
        if (std::ranges::find(first, page) == first.end())
            first.push_back(page);
    return first;
}

std::vector<ScoreRecord> PageCache::ParseRecords(const Json& data) {
    std::vector<ScoreRecord> records;
    if (!data.IsArray()) {
        Log::Error("Exprected leaderboards json to be an array. But got " + JSONParse::KindName(data));
        return records;
    }
    for (const Json& element : data.AsArray())
        if (auto record = ScoreRecord::fromJson(element); record && records.size() < MostEntriesKept)
            records.push_back(std::move(*record));
    return records;
}

void PageCache::Store(int page, const std::vector<ScoreRecord>& records, int ScoreRecord::*rank) {
    Leaderboard::Entries entries;
    for (const ScoreRecord& record : records)
        entries.push_back(std::make_shared<LeaderboardEntry>(record.Qagid, record.Username, record.PrimaryScore,
                                                             record.SecondaryScore, record.TertiaryScore,
                                                             record.QuaternaryScore, record.Votes, record.IslandReady));
    Set(std::to_string(page), records.empty() ? Leaderboard() : Leaderboard(PageSize, records.front().*rank, entries));
}

Leaderboard PageCache::CollectAndCreateBoard(int size, const Pages& pages) const {
    Leaderboard::Entries entries;
    int firstRank = Leaderboard::NoRank;
    // An empty page starts at rank 1 whatever its place, so it counts only while no page has entries.
    int emptyFirstRank = Leaderboard::NoRank;
    for (const int page : pages) {
        const Leaderboard* board = Find(std::to_string(page));
        if (!board)
            continue;
        int& lowest = board->Count() == 0 ? emptyFirstRank : firstRank;
        lowest = std::min(lowest, board->FirstRank());
        entries.insert(entries.end(), board->Records().begin(), board->Records().end());
    }
    entries.resize(std::min(entries.size(), std::size_t(size)));
    return {size, entries.empty() ? std::min(firstRank, emptyFirstRank) : firstRank, entries};
}

} // namespace Kestrel::Cloud
