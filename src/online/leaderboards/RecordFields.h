#pragma once

#include "engine/base/Json.h"
#include "online/leaderboards/ScoreLine.h"

namespace Kestrel::Cloud {

/// The record of a player as the leaderboard server sends and receives it, in what both clients share.
struct RecordFields : ScoreLine {
    /// From an object; a missing key, or one of another kind, gives its default. `Rank` is "gameRank".
    static RecordFields Read(const Json& object);
    /// As it is posted, in the order the server expects.
    Json::Object Write() const;
    /// What the server checks: the scores and ids, then the setting "signatureSuffix", signed with the key.
    std::string Sign(const std::string& secret) const;

    std::string Qauid;
    std::string GameUuid;
    std::string CountryCode;
    std::string Signature;
    std::string Data;
    bool IsCheater = false;
    int RankPage = 0;
    int CountryRankPage = 0;
    int CountryRank = 0;
};

} // namespace Kestrel::Cloud
