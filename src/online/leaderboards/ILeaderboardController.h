#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Event.h"
#include "online/leaderboards/Leaderboard.h"
#include "online/leaderboards/ScoreRecord.h"
#include "online/request/CloudRequest.h"

namespace Kestrel::Cloud {

enum class LeaderboardErrors { PlayernameNotFound, IncorrectPassword, NoInternet, GeneralError };

/// The client of the leaderboard server. Boards come from the pages fetched last, never from a request.
class ILeaderboardController {
public:
    using Request = std::shared_ptr<CloudRequest<LeaderboardErrors>>;

    virtual ~ILeaderboardController() = default;

    /// As the server answered the last score; -1 before that.
    virtual int GlobalRank() const = 0;
    virtual int CountryRank() const = 0;
    virtual bool InGlobalTop() const = 0;
    virtual bool InCountryTop() const = 0;
    virtual int VotesLeft() const = 0;
    virtual DateTime VotesResetAt() const = 0;
    virtual bool IsLoggedIn() const = 0;

    virtual Leaderboard GetGlobalTop() = 0;
    virtual Leaderboard GetCountryTop() = 0;
    /// The pages around the player; empty for a player in the top.
    virtual Leaderboard GetGlobalLocal() = 0;
    virtual Leaderboard GetCountryLocal() = 0;

    virtual std::string SignRecord(const ScoreRecord& record, const std::string& leaderboardSecret) const = 0;
    /// These two start at once, and give what a routine yields to wait for their end.
    virtual std::shared_ptr<Yieldable> UpdateScore(const ScoreRecord& record) = 0;
    virtual std::shared_ptr<Yieldable> UpdateLeaderboards() = 0;

    virtual Request Login(const std::string& username, const std::string& password, const std::string& installUuid) = 0;
    virtual void LogOut() = 0;
    virtual Request Vote(const std::string& installUuid, bool upVote) = 0;

    Event<> LoginLostEvent;
};

} // namespace Kestrel::Cloud
