#pragma once

#include <string>

namespace Kestrel::Cloud {

/// A player's record on the leaderboard server, as those who post or read it see it.
class IScoreRecord {
public:
    virtual ~IScoreRecord() = default;

    virtual const std::string& Username() const = 0;
    /// The account's id.
    virtual const std::string& Qauid() const = 0;
    /// The install's id.
    virtual const std::string& Qagid() const = 0;
    virtual bool IsCheater() const = 0;
    virtual const std::string& GameUuid() const = 0;
    virtual const std::string& CountryCode() const = 0;
    virtual const std::string& Signature() const = 0;
    virtual const std::string& Data() const = 0;
    virtual int PrimaryScore() const = 0;
    virtual int SecondaryScore() const = 0;
    virtual int TertiaryScore() const = 0;
    virtual int QuaternaryScore() const = 0;
    virtual int RankPage() const = 0;
    virtual int CountryRankPage() const = 0;
    virtual int Rank() const = 0;
    virtual int CountryRank() const = 0;
    virtual bool IslandReady() const = 0;
};

} // namespace Kestrel::Cloud
