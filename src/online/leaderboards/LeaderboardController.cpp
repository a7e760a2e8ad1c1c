/*
 * Posts scores and votes to the leaderboard server, handles the log-in for them, and keeps fetched
 * pages in two stored caches, one global and one for the country. The fetch routines fill the
 * caches, and the boards are put together from what is in them. Posting and voting first obtain an
 * access token if none is held. The answer to a posted score brings the player's ranks and pages,
 * which are stored.
 */
#include "online/leaderboards/LeaderboardController.h"

#include "core/storage/StorableTypes.h"
#include "core/storage/StoredCheck.h"
#include "engine/base/Log.h"
#include "engine/base/Settings.h"
#include "online/request/Address.h"
#include "online/request/ApiRequest.h"
#include "online/request/CloudRequestRunner.h"
#include "online/request/JSONParse.h"
#include "online/request/OAuthRequest.h"

// Each routine first takes a share in the controller, because it may outlive the scene that made both.

namespace Kestrel::Cloud {
namespace {

constexpr int LocalBoardSize = 3 * PageCache::PageSize;

using Operation = CloudRequest<LeaderboardErrors>;

// Indexed by the value of the error, so the names must keep the order of `LeaderboardErrors`:
// `NoInternet` is 2, the third name.
std::string NameOf(LeaderboardErrors error) {
    constexpr const char* Names[] = {"PlayernameNotFound", "IncorrectPassword", "NoInternet", "GeneralError"};
    return Names[int(error)];
}

// Logs a failed post and translates its error in one step. Status 0 is taken as missing internet
// and logged as mere information. Any other status, a 404 for instance, is logged as an error and
// becomes `GeneralError`.
LeaderboardErrors LogFailedPost(const ApiError& error) {
    if (error.Status == 0) {
        Log::Info("Failed to update leaderboard record. Message:" + error.Error);
        return LeaderboardErrors::NoInternet;
    }
    Log::Error("Post record (" + std::to_string(error.Status) + "): " + error.Error);
    return LeaderboardErrors::GeneralError;
}

} // namespace

void LeaderboardController::CheckStored(StoredCheck& check, const StoredDictionary& root) {
    ClientRecord::CheckStored(check, root, StorageKey, {RefreshTokenKey, InstallUuidKey, ScopeKey});
    const std::optional<StoredDictionary> values = root.Get(StorageKey).TryAs<StoredDictionary>();
    // Without a dictionary under the key there are no values to look at.
    if (!values)
        return;
    for (const char* key : {GobalRankKey, CountryRankKey, LeaderboardPageKey, CountryPageKey, VotesLeftKey})
        check.Expect<int>(*values, key);
    // The range is checked along with the type, because `VotesResetAt` turns these ticks into a
    // `DateTime`.
    check.Expect<std::int64_t>(*values, VotesResetAtKey, StoredCheck::Between<std::int64_t>(0, DateTime::MaxTicks));
    for (const char* key : {LeaderboardsKey, CountryBoardsCacheKey})
        check.Expect<Leaderboards>(*values, key);
}

void LeaderboardController::RegisterStorableTypes() {
    // A name given as text does not follow when the C++ type is renamed or moved.
    StorableTypes::Register<Leaderboards>("Kestrel.Cloud.LeaderboardController+Leaderboards");
    StorableTypes::Register<Leaderboard>();
    StorableTypes::Register<Leaderboard::Entries>("Kestrel.Cloud.Leaderboard+Entries");
    StorableTypes::Register<LeaderboardEntry>();
    StorableTypes::Register<ScoreRecord>();
}

// Reads the server addresses from the settings, so these must be available before a controller is
// made. It starts no requests: the routines call `shared_from_this`, which needs a `shared_ptr`
// that already owns the object.
LeaderboardController::LeaderboardController(std::shared_ptr<IPlayernameController> playernames, std::string boardName,
                                             std::string countryCode, int leaderboardTopSize,
                                             int syncLeaderboardsEverySeconds, std::string gameId, int buildVersion)
    : _serverUrl(Settings::GetString("leaderboardUrl")),
      _loginUrl(Settings::GetString("accountUrl") + "/login/leaderboards"), _playernames(std::move(playernames)),
      _orvaneGameId(std::move(gameId)), _buildVersion(buildVersion), _leaderboardTopSize(leaderboardTopSize),
      _refreshCacheEvery(syncLeaderboardsEverySeconds), _boardName(std::move(boardName)),
      _countryCode(std::move(countryCode)) {}

DateTime LeaderboardController::VotesResetAt() const {
    // With nothing stored this is the current time, so the answer moves on with each call.
    return DateTime().AddTicks(stored.Values().Get(VotesResetAtKey, DateTime::UtcNow().Ticks()));
}

// Adds the cache on first use, even though the method is const. The result refers to the stored
// record itself, so pages put in through it are kept. Routines call this again after a wait and do
// not hold the reference across it.
auto LeaderboardController::GlobalBoardsCache() const -> Leaderboards& {
    return *stored.Values().GetOrAddRecord<Leaderboards>(LeaderboardsKey);
}

auto LeaderboardController::CountryBoardsCache() const -> Leaderboards& {
    return *stored.Values().GetOrAddRecord<Leaderboards>(CountryBoardsCacheKey);
}

PageCache::Pages LeaderboardController::TopPages() const {
    return PageCache::TopPages(_leaderboardTopSize);
}

PageCache::Pages LeaderboardController::GlobalLocalPages() const {
    // A player in the top needs no pages of their own, so only the top pages are fetched then.
    return InGlobalTop() ? PageCache::Pages() : PageCache::PagesAround(Page());
}

PageCache::Pages LeaderboardController::CountyLocalPages() const {
    return InCountryTop() ? PageCache::Pages() : PageCache::PagesAround(CountryPage());
}

Leaderboard LeaderboardController::GetGlobalTop() {
    return GlobalBoardsCache().CollectAndCreateBoard(_leaderboardTopSize, TopPages());
}

Leaderboard LeaderboardController::GetCountryTop() {
    return CountryBoardsCache().CollectAndCreateBoard(_leaderboardTopSize, TopPages());
}

Leaderboard LeaderboardController::GetGlobalLocal() {
    if (!_playernames->IsPlayerLoggedIn() || InGlobalTop())
        return {};
    return GlobalBoardsCache().CollectAndCreateBoard(LocalBoardSize, GlobalLocalPages());
}

Leaderboard LeaderboardController::GetCountryLocal() {
    // Asks for an access token, where the global board asks `_playernames` whether the player is
    // logged in. One local board can therefore be empty while the other is not.
    if (!HasAccessToken() || InCountryTop())
        return {};
    return CountryBoardsCache().CollectAndCreateBoard(LocalBoardSize, CountyLocalPages());
}

std::shared_ptr<Yieldable> LeaderboardController::UpdateLeaderboards() {
    return CloudRequestRunner::StartRoutine(CoUpdateLeaderboards());
}

Routine LeaderboardController::CoUpdateLeaderboards() {
    const auto self = shared_from_this();
    // The pages are chosen once, before the first wait. Each fetch then ends before the next one
    // starts, so whoever waits for this routine knows that all of them are over.
    const std::vector<Routine> fetches = PageFetches();
    for (const Routine& fetch : fetches)
        co_yield CloudRequestRunner::StartRoutine(fetch);
}

// Meant to be called once: a second call would run another endless loop beside the first.
void LeaderboardController::StartLeaderboardSync() {
    CloudRequestRunner::StartRoutine(periodicUpdate());
}

Routine LeaderboardController::periodicUpdate() {
    // The loop below has no end, so this share keeps the controller alive for as long as the
    // routine runs.
    const auto self = shared_from_this();
    for (;;) {
        // Pages are chosen anew in each round, so they follow the player's place. Unlike in
        // `CoUpdateLeaderboards`, the fetches run side by side and are not waited for; the pause
        // counts from their start, and slow answers can reach into the next round.
        for (const Routine& fetch : PageFetches())
            CloudRequestRunner::StartRoutine(fetch);
        co_yield WaitForSeconds(_refreshCacheEvery);
    }
}

std::vector<Routine> LeaderboardController::PageFetches() {
    // The routines are only collected here. The callers start them, either in turn or all
    // together.
    std::vector<Routine> fetches;
    for (const int page : PageCache::Joined(TopPages(), GlobalLocalPages()))
        fetches.push_back(CoFetchLeaderboard(_boardName, page));
    for (const int page : PageCache::Joined(TopPages(), CountyLocalPages()))
        fetches.push_back(CoFetchCountryLeaderboard(_boardName, page, _countryCode));
    return fetches;
}

Routine LeaderboardController::CoFetchLeaderboard(std::string boardName, int page) {
    const auto self = shared_from_this();
    const auto call = Get(BoardAddress(boardName).Segment(std::to_string(page)));
    co_yield call;
    // After an error the cached page stays as it was, so boards go on showing the last one
    // fetched. The member pointer tells the cache which of a record's two ranks counts for this
    // board.
    if (const ApiError* error = call->Error(); !error)
        GlobalBoardsCache().Store(page, PageCache::ParseRecords(call->Result()->Json), &ScoreRecord::Rank);
    else if (error->NoInternet)
        Log::Info("Failed to update leaderboards. (No internet) Message:" + error->Error);
    else
        Log::Error("Get leaderboard (" + std::to_string(error->Status) + "): " + error->Error);
}

Routine LeaderboardController::CoFetchCountryLeaderboard(std::string boardName, int page, std::string countryCode) {
    const auto self = shared_from_this();
    const auto call = Get(BoardAddress(boardName).Segment(countryCode).Segment(std::to_string(page)));
    co_yield call;
    // Stored by country rank, as a record also carries a global one. A failed fetch is passed over
    // without a log entry, and the cached page stays.
    if (call->Result())
        CountryBoardsCache().Store(page, PageCache::ParseRecords(call->Result()->Json), &ScoreRecord::CountryRank);
}

std::string LeaderboardController::SignRecord(const ScoreRecord& record, const std::string& leaderboardSecret) const {
    return record.Sign(leaderboardSecret);
}

std::shared_ptr<Yieldable> LeaderboardController::UpdateScore(const ScoreRecord& record) {
    return CloudRequestRunner::StartRoutine(CoUpdateLeaderboardScore(record));
}

// Takes a copy of the record, because the caller's may be gone once the log-in is over. Failures
// end up only in the log: `UpdateScore` hands out something to wait for, not an error.
Routine LeaderboardController::CoUpdateLeaderboardScore(ScoreRecord record) {
    const auto self = shared_from_this();
    if (!HasAccessToken()) {
        const Request login = Login();
        co_yield login;
        if (login->Error()) {
            Log::Error("Failed to update leaderboards: " + NameOf(*login->Error()));
            co_return;
        }
    }
    // The token must be read after the log-in, which may have just replaced it.
    const auto call =
        Post(Address(_serverUrl + "/leaderboards/records").AccessToken(_accessToken->Token()), record.ToJson());
    co_yield call;
    if (call->Error()) {
        LogFailedPost(*call->Error());
    } else if (const auto ranked = ScoreRecord::fromJson(call->Result()->Json)) {
        // All four come from the same answer, so ranks and pages fit together. An answer that
        // cannot be parsed leaves the old values.
        stored.Set(LeaderboardPageKey, ranked->RankPage());
        stored.Set(CountryPageKey, ranked->CountryRankPage());
        stored.Set(GobalRankKey, ranked->Rank());
        stored.Set(CountryRankKey, ranked->CountryRank());
    }
}

auto LeaderboardController::Login() -> Request {
    return Operation::Start(CoLogin());
}

Routine LeaderboardController::CoLogin() {
    const auto self = shared_from_this();
    // Ending without an error counts as success, so callers may ask for a log-in when they already
    // have a token.
    if (HasAccessToken())
        co_return;
    const auto request = _playernames->RequestPlayerAccessToken("leaderboards");
    co_yield request;
    // Kept apart from the other errors so that callers can tell being offline from being refused.
    if (request->Error() == PlayernameErrors::NoInternet)
        co_yield Fail(LeaderboardErrors::NoInternet);
    if (!request->Result())
        co_yield Fail(LeaderboardErrors::GeneralError);

    // Set before the check because `HasAccessToken` takes no argument and so cannot be asked about
    // `request`'s token directly.
    _accessToken = request->Result();
    if (!HasAccessToken()) {
        Log::Error("Leaderboards received invalid access token from _playernames.");
        co_yield Fail(LeaderboardErrors::GeneralError);
    }
}

auto LeaderboardController::Login(const std::string& username, const std::string& password,
                                  const std::string& installUuid) -> Request {
    return Operation::Start(CoLogin(username, password, installUuid));
}

Routine LeaderboardController::CoLogin(std::string username, std::string password, std::string installUuid) {
    const auto self = shared_from_this();
    // A token already held ends this as a success without a look at the name or password. To
    // change accounts, `LogOut` has to come first.
    if (HasAccessToken())
        co_return;
    // The install's id is part of the scope asked for: an id of `abc` gives `read-write:abc`.
    const auto grant = OAuthRequest::LoginPassword(_loginUrl, username, password, "read-write:" + installUuid);
    co_yield grant;
    if (const OAuthResponse* granted = grant->Result()) {
        _accessToken = granted->AccessToken;
        // Stores the scope that the server granted, which need not be the one asked for.
        StoreLogin(granted->RefreshToken, installUuid, granted->Scope);
        co_return;
    }
    // An empty token and not a null pointer, since other routines call `_accessToken->Token()`
    // without a null check.
    _accessToken = std::make_shared<AccessToken>();
    // Being offline says nothing about the credentials, so the stored log-in survives it. Any
    // other error clears it below, which is why this check comes first.
    if (grant->Error()->NoInternet)
        co_yield Fail(LeaderboardErrors::NoInternet);
    StoreLogin("", "", "");
    co_yield Fail(LeaderboardErrors::GeneralError);
}

void LeaderboardController::LogOut() {
    _accessToken = std::make_shared<AccessToken>();
    StoreLogin("", "", "");
    // The pages belong to the player who is leaving, so they are reset with the log-in. The cached
    // boards are left alone.
    stored.Set(LeaderboardPageKey, -1);
    stored.Set(CountryPageKey, -1);
}

void LeaderboardController::StoreLogin(const std::string& refreshToken, const std::string& installUuid,
                                       const std::string& scope) {
    // The refresh token goes through `SetCredential`, unlike the two plain values. All three are
    // written together so that they belong to the same log-in.
    stored.SetCredential(RefreshTokenKey, refreshToken);
    stored.Set(InstallUuidKey, installUuid);
    stored.Set(ScopeKey, scope);
}

auto LeaderboardController::Vote(const std::string& installUuid, bool upVote) -> Request {
    return Operation::Start(CoVote(installUuid, upVote));
}

Routine LeaderboardController::CoVote(std::string installUuid, bool upVote) {
    const auto self = shared_from_this();
    if (!HasAccessToken()) {
        const Request login = Login();
        co_yield login;
        // Unlike a score, a vote passes the failed log-in on to its caller.
        if (login->Error())
            co_yield Fail(*login->Error());
    }
    const Json body = Json::Object{{"installUuid", installUuid}};
    // The path names this install as the voter, while the body names the install that is voted on.
    const auto call = Post(Address(_serverUrl + "/leaderboards/vote")
                               .Segment(_playernames->InstallUuid())
                               .AccessToken(_accessToken->Token())
                               .Query("voteUp", upVote ? "true" : "false"),
                           body);
    co_yield call;
    if (call->Error())
        co_yield Fail(LogFailedPost(*call->Error()));
    const Json* data = call->Result()->Data();
    Log::Warning("TODO: save votes left: " + (data ? data->ToString() : ""));
}

Address LeaderboardController::BoardAddress(const std::string& boardName) const {
    // Callers append the rest in order. For board `b`, game `g` and page 2 the path ends in
    // `/leaderboards/b/g/2`, and for a country `nl` in `/leaderboards/b/g/nl/2`.
    return Address(_serverUrl + "/leaderboards").Segment(boardName).Segment(_orvaneGameId);
}

std::shared_ptr<ApiRequest> LeaderboardController::Get(const std::string& call) const {
    // Adds the build version and game id, as `Post` does, so calls made through these two cannot
    // leave them out.
    return ApiRequest::Get(call, std::to_string(_buildVersion), _orvaneGameId);
}

std::shared_ptr<ApiRequest> LeaderboardController::Post(const std::string& call, const Json& body) const {
    return ApiRequest::Post(call, body, std::to_string(_buildVersion), _orvaneGameId);
}

} // namespace Kestrel::Cloud
