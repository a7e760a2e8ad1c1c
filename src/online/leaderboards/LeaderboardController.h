#pragma once

#include "online/account/IPlayernameController.h"
#include "online/leaderboards/ILeaderboardController.h"
#include "online/leaderboards/PageCache.h"
#include "online/request/AccessToken.h"
#include "online/request/ClientRecord.h"

namespace Kestrel::Cloud {

class Address;
class ApiRequest;

/// The client of the leaderboard server (the setting "leaderboardUrl"). Pages and ranks are saved with the city.
/// Always held by a `shared_ptr`.
class LeaderboardController : public ILeaderboardController,
                              public std::enable_shared_from_this<LeaderboardController> {
public:
    class Leaderboards : public PageCache {};

    static constexpr char StorageKey[] = "leaderboardController";
    static constexpr char RefreshTokenKey[] = "refreshToken2";
    static constexpr char InstallUuidKey[] = "installUuid";
    static constexpr char ScopeKey[] = "oauthScope";
    static constexpr char LeaderboardsKey[] = "leaderboardpages1";
    static constexpr char LeaderboardPageKey[] = "LeaderboardPage1";
    static constexpr char GobalRankKey[] = "GobalRank";
    static constexpr char CountryRankKey[] = "CountryRank";
    static constexpr char CountryBoardsCacheKey[] = "CountryBoardsCache1";
    static constexpr char CountryPageKey[] = "CountryPage1";
    static constexpr char VotesResetAtKey[] = "VotesResetAt";
    static constexpr char VotesLeftKey[] = "VotesLeft";

    /// Makes the records that the page caches are saved as known to the storage.
    static void RegisterStorableTypes();
    /// What the leaderboards read of the city, when their screen first opens: the login's texts, the ranks and pages,
    /// the votes, and the page caches as their records.
    static void CheckStored(StoredCheck& check, const StoredDictionary& root);

    LeaderboardController(std::shared_ptr<IPlayernameController> playernames, std::string boardName,
                          std::string countryCode, int leaderboardTopSize, int syncLeaderboardsEverySeconds,
                          std::string gameId, int buildVersion);

    int GlobalRank() const override { return Number(GobalRankKey); }
    int CountryRank() const override { return Number(CountryRankKey); }
    int Page() const { return Number(LeaderboardPageKey); }
    int CountryPage() const { return Number(CountryPageKey); }
    bool InGlobalTop() const override { return IsInTop(GlobalRank()); }
    bool InCountryTop() const override { return IsInTop(CountryRank()); }
    int VotesLeft() const override { return Number(VotesLeftKey); }
    DateTime VotesResetAt() const override;
    bool IsLoggedIn() const override { return !stored.Credential(RefreshTokenKey).empty(); }
    bool HasAccessToken() const { return !_accessToken->HasExpired(); }

    Leaderboard GetGlobalTop() override;
    Leaderboard GetCountryTop() override;
    Leaderboard GetGlobalLocal() override;
    Leaderboard GetCountryLocal() override;

    std::string SignRecord(const ScoreRecord& record, const std::string& leaderboardSecret) const override;
    std::shared_ptr<Yieldable> UpdateScore(const ScoreRecord& record) override;
    /// Fetches the top pages and those around the player, one after the other.
    std::shared_ptr<Yieldable> UpdateLeaderboards() override;
    /// Fetches them all at once, again and again for the life of the process.
    void StartLeaderboardSync();

    /// Makes sure of a token, from the account client.
    Request Login();
    Request Login(const std::string& username, const std::string& password, const std::string& installUuid) override;
    void LogOut() override;
    Request Vote(const std::string& installUuid, bool upVote) override;

private:
    int Number(const char* key) const { return stored.Values().Get(key, -1); }
    bool IsInTop(int rank) const { return rank >= 0 && rank <= _leaderboardTopSize; }
    Leaderboards& GlobalBoardsCache() const;
    Leaderboards& CountryBoardsCache() const;
    PageCache::Pages TopPages() const;
    PageCache::Pages GlobalLocalPages() const;
    PageCache::Pages CountyLocalPages() const;
    /// The fetches of one refresh, not started yet.
    std::vector<Routine> PageFetches();
    void StoreLogin(const std::string& refreshToken, const std::string& installUuid, const std::string& scope);
    Address BoardAddress(const std::string& boardName) const;
    std::shared_ptr<ApiRequest> Get(const std::string& call) const;
    std::shared_ptr<ApiRequest> Post(const std::string& call, const Json& body) const;

    Routine CoUpdateLeaderboards();
    Routine periodicUpdate();
    Routine CoFetchLeaderboard(std::string boardName, int page);
    Routine CoFetchCountryLeaderboard(std::string boardName, int page, std::string countryCode);
    Routine CoUpdateLeaderboardScore(ScoreRecord record);
    Routine CoLogin();
    Routine CoLogin(std::string username, std::string password, std::string installUuid);
    Routine CoVote(std::string installUuid, bool upVote);

    std::string _serverUrl;
    std::string _loginUrl;
    std::shared_ptr<IPlayernameController> _playernames;
    std::string _orvaneGameId;
    int _buildVersion;
    int _leaderboardTopSize;
    int _refreshCacheEvery;
    std::string _boardName;
    std::string _countryCode;
    std::shared_ptr<IAccessToken> _accessToken = std::make_shared<AccessToken>();
    ClientRecord stored{StorageLifecycle::Game, StorageKey};
};

} // namespace Kestrel::Cloud
