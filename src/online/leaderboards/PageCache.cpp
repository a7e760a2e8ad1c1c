/*
 * Works out which pages of a ranking to fetch, and turns a page's answer into records and board
 * entries. BoardPages parses what RecordObjects lets through and builds its boards from the
 * entries that MakeEntry gives.
 */
#include "online/leaderboards/PageCache.h"

#include "engine/base/Log.h"
#include "online/request/JSONParse.h"

#include <algorithm>
#include <limits>

namespace Kestrel::Cloud {

PageSets::Pages PageSets::TopPages(int topSize) {
    Pages pages;
    // Rounds up: 41 entries give (20 + 41 - 1) / 20 = 3 pages, and 0 give none.
    for (int page = 1; page <= (PageSize + topSize - 1) / PageSize; ++page)
        pages.push_back(page);
    return pages;
}

PageSets::Pages PageSets::PagesAround(int page) {
    // At the largest int, page + 1 would overflow.
    if (page < 0 || page == std::numeric_limits<int>::max())
        return {};
    return {page - 1, page, page + 1};
}

PageSets::Pages PageSets::Joined(Pages first, const Pages& second) {
    for (const int page : second)
        if (std::ranges::find(first, page) == first.end())
            first.push_back(page);
    return first;
}

std::vector<Json> PageSets::RecordObjects(const Json& data) {
    std::vector<Json> objects;
    if (!data.IsArray()) {
        Log::Error("Exprected leaderboards json to be an array. But got " + JSONParse::KindName(data));
        return objects;
    }
    // Elements of another kind are skipped because ParseRecords dereferences what fromJson gives
    // without a check.
    for (const Json& element : data.AsArray())
        if (element.IsObject() && objects.size() < MostEntriesKept)
            objects.push_back(element);
    return objects;
}

// The record's rank is not passed on, since Ranking numbers its entries itself.
std::shared_ptr<LeaderboardEntry> MakeEntry(const ScoreRecord& record) {
    return std::make_shared<LeaderboardEntry>(record.Qagid(), record.Username(), record.PrimaryScore(),
                                              record.SecondaryScore(), record.TertiaryScore(), record.QuaternaryScore(),
                                              record.Votes(), record.IslandReady());
}

} // namespace Kestrel::Cloud
