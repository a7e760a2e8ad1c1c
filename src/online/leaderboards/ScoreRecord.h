#pragma once

#include "core/storage/IStorable.h"
#include "core/storage/StoredForward.h"
#include <optional>
#include <string>

namespace Vantor {
class Json;
}

namespace Kestrel::Cloud {

/// One player's record as the leaderboard server receives and sends it.
class ScoreRecord : public IStorable {
public:
    /// None unless it is an object.
    static std::optional<ScoreRecord> fromJson(const Json& value);
    /// As it is posted.
    Json ToJson() const;
    /// What the server checks: the scores and ids, then the setting "signatureSuffix", signed with the key.
    std::string Sign(const std::string& secret) const;

    void FromStorage(const StoredDictionary& dictionary) override;
    StoredDictionary ToStorage() const override;

    bool IsCheater = false;
    std::string Username;
    /// The account's id and the install's.
    std::string Qauid;
    std::string Qagid;
    std::string GameUuid;
    std::string CountryCode;
    std::string Signature;
    std::string Data;
    int PrimaryScore = 0;
    int SecondaryScore = 0;
    int TertiaryScore = 0;
    int QuaternaryScore = 0;
    int RankPage = 0;
    int CountryRankPage = 0;
    int Rank = 0;
    int CountryRank = 0;
    int Votes = 0;
    bool IslandReady = false;
};

} // namespace Kestrel::Cloud
