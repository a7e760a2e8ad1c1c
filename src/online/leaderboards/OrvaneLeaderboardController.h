#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "online/leaderboards/LeaderboardController.h"
#include "online/leaderboards/OrvaneLeaderboard.h"
#include "online/request/OrvaneRequests.h"

#include <map>

namespace KestrelEngine::Orvane {

std::shared_ptr<LeaderboardEntry> MakeEntry(const ScoreRecord& record);

/// Runs the older client's routines.
class IRoutine {
public:
    virtual ~IRoutine() = default;

    virtual void Run(Routine routine) = 0;
    virtual void Run(const std::string& name, Routine routine) = 0;
    virtual void Stop(const std::string& name) = 0;
};

/// Runs them as engine routines of a component, which must outlive them.
class ComponentRoutines : public IRoutine {
public:
    explicit ComponentRoutines(Component& owner) : owner(owner) {}

    void Run(Routine routine) override { owner.StartRoutine(std::move(routine)); }
    void Run(const std::string& name, Routine routine) override;
    void Stop(const std::string& name) override;

private:
    Component& owner;
    std::map<std::string, RoutineHandle> named;
};

/// The older client of the leaderboard server (the setting "leaderboardUrl"). It keeps its pages, ranks and login
/// where the live client does, logs in with its own refresh token, and reports through events. Always held by a
/// `shared_ptr`; the runner must outlive its routines.
class LeaderboardController : public std::enable_shared_from_this<LeaderboardController> {
public:
    class Leaderboards : public Kestrel::Cloud::BoardPages<Leaderboard, ScoreRecord> {};
    using Pages = Kestrel::Cloud::PageSets::Pages;
    using Live = Kestrel::Cloud::LeaderboardController;

    static constexpr auto& StorageKey = Live::StorageKey;
    static constexpr auto& LeaderboardsKey = Live::LeaderboardsKey;
    static constexpr auto& CountryBoardsCacheKey = Live::CountryBoardsCacheKey;
    static constexpr auto& LeaderboardPageKey = Live::LeaderboardPageKey;
    static constexpr auto& CountryPageKey = Live::CountryPageKey;
    static constexpr auto& GobalRankKey = Live::GobalRankKey;
    static constexpr auto& CountryRankKey = Live::CountryRankKey;
    static constexpr auto& InstallUuidKey = Live::InstallUuidKey;
    static constexpr auto& RefreshTokenKey = Live::RefreshTokenKey;
    static constexpr auto& ScopeKey = Live::ScopeKey;

    /// Makes the records that its page caches are saved as known to the storage.
    static void RegisterStorableTypes();

    LeaderboardController(std::shared_ptr<IRoutine> runner, std::string boardName, std::string countryCode,
                          int leaderboardTopSize, int syncLeaderboardsEverySeconds, std::string orvaneGameId,
                          int buildVersion);
    virtual ~LeaderboardController() = default;

    void SetControllers(std::shared_ptr<IRoutine> runner) { _routineRunner = std::move(runner); }
    void StartLeaderboardSync();

    void Login();
    /// The token is not read: the stored one is used.
    void Login(const std::string& refreshToken);
    void Login(const std::string& username, const std::string& password, const std::string& installUuid);
    Routine CoLogin();
    Routine CoLogin(std::string username, std::string password, std::string installUuid);
    void LogOut();

    void FetchLeaderboard(const std::string& boardName, int page);
    Routine CoFetchLeaderboard(std::string boardName, int page);
    void FetchCountryLeaderboard(const std::string& boardName, int page, const std::string& countryCode);
    Routine CoFetchCountryLeaderboard(std::string boardName, int page, std::string countryCode);
    /// Posts the record as it is; the server checks the signature that `SignRecord` gave it.
    void UpdateLeaderboardScore(const ScoreRecord& record);
    Routine CoUpdateLeaderboardScore(ScoreRecord record);
    /// Without a secret the key is empty.
    std::string SignRecord(const ScoreRecord& record, const std::string& leaderboardSecret) const;

    Leaderboard GetPage(int page) const;
    Leaderboard GetCountryPage(int page) const;
    Leaderboard GetGlobalTop() const;
    Leaderboard GetCountryTop() const;
    Leaderboard GetGlobalLocal() const;
    Leaderboard GetCountryLocal() const;

    bool IsLoggedIn() const { return _accessToken && !_accessToken->hasExpired(); }
    bool HasRefreshToken() const { return !stored.Credential(RefreshTokenKey).empty(); }
    bool InGlobalTop() const { return IsInTop(GobalRank()); }
    bool InCountryTop() const { return IsInTop(CountryRank()); }
    int GobalRank() const { return Number(GobalRankKey); }
    int CountryRank() const { return Number(CountryRankKey); }
    int Page() const { return Number(LeaderboardPageKey); }
    int CountryPage() const { return Number(CountryPageKey); }
    const std::shared_ptr<AccessToken>& GetAccessToken() const { return _accessToken; }

    Pages LeaderboardTopPages() const { return Kestrel::Cloud::PageSets::TopPages(_leaderboardTopSize); }
    Pages GlobalLocalPages() const;
    Pages CountyLocalPages() const;

    /// (success, message, error code)
    Event<bool, const std::string&, int> ScoreSentEvent;
    Event<> LoginLostEvent;

protected:
    virtual void FireLoginLostEvent() { LoginLostEvent(); }

private:
    void FireScoreSentEvent(bool success, const std::string& message, int errorCode) {
        ScoreSentEvent(success, message, errorCode);
    }
    int Number(const char* key) const { return stored.Values().Get(key, -1); }
    bool IsInTop(int rank) const { return rank >= 0 && rank <= _leaderboardTopSize; }
    Leaderboards& Cache(const char* key) const;
    Leaderboard CollectAndCreateBoard(int size, const char* cacheKey, const Pages& pages) const;
    void StoreLogin(const std::string& refreshToken, const std::string& installUuid, const std::string& scope);
    Routine periodicUpdate();

    std::string ServerUrl;
    std::string LoginUrl;
    std::shared_ptr<IRoutine> _routineRunner;
    std::string _orvaneGameId;
    int _buildVersion;
    int _leaderboardTopSize;
    int _syncLeaderboardsEverySeconds;
    std::string _boardName;
    std::string _countryCode;
    std::shared_ptr<AccessToken> _accessToken;
    Kestrel::Cloud::ClientRecord stored{StorageLifecycle::Game, StorageKey};
};

} // namespace KestrelEngine::Orvane
