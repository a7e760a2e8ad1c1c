/*
 * Logs in, posts scores and fetches board pages, and answers board queries from the pages stored
 * so far. The plain calls hand a coroutine to the runner and return at once; the coroutine yields
 * its request, then writes the response to the page caches or the stored record, where the getters
 * find it. A posted score brings back the ranks and page numbers that decide which local pages the
 * sync loop fetches next. The access token is kept in the controller, while the refresh token,
 * install id and scope are stored, so that a later login needs no password.
 */
#include "online/leaderboards/OrvaneLeaderboardController.h"

#include "core/scheduling/Timing.h"
#include "core/storage/StorableTypes.h"
#include "engine/base/Log.h"
#include "engine/base/Settings.h"
#include "online/request/Address.h"

// Each routine first takes a share in the controller, because it may outlive the scene that made both.

namespace KestrelEngine::Orvane {
namespace {

using Kestrel::Cloud::Address;
using Kestrel::Cloud::PageSets;

constexpr int LocalBoardSize = 60;
constexpr char FullScope[] = "read-write";

/// Until the game clock has gone on by that much.
Routine WaitGameSeconds(double seconds) {
    // Without a timing instance there is no game clock to read, so the wait falls back to the
    // scheduler's own.
    if (!Timing::Instance()) {
        co_yield WaitForSeconds(seconds);
        co_return;
    }
    // With the clock at 100 and 30 seconds to wait, this ends on the first frame at 130 or later;
    // a clock that stands still prolongs it. The instance is checked again every frame, and its
    // disappearance ends the wait early.
    const double until = Timing::time() + seconds;
    while (Timing::Instance() && Timing::time() < until)
        co_yield NextFrame;
}

} // namespace

// Takes over the id, the name and the four scores; the record's ranks are left behind.
std::shared_ptr<LeaderboardEntry> MakeEntry(const ScoreRecord& record) {
    return std::make_shared<LeaderboardEntry>(record.Qagid, record.Username, record.PrimaryScore, record.SecondaryScore,
                                              record.TertiaryScore, record.QuaternaryScore);
}

void ComponentRoutines::Run(const std::string& name, Routine routine) {
    // Stopping the namesake first keeps one routine to a name. Overwriting the handle alone would
    // leave the old routine running with no way to stop it by name.
    Stop(name);
    named[name] = owner.StartRoutine(std::move(routine));
}

void ComponentRoutines::Stop(const std::string& name) {
    // An unknown name is ignored. A routine that ends by itself keeps its handle here until its
    // name is run again or stopped.
    if (const auto running = named.find(name); running != named.end()) {
        owner.StopRoutine(running->second);
        named.erase(running);
    }
}

void LeaderboardController::RegisterStorableTypes() {
    StorableTypes::Register<Leaderboards>("KestrelEngine.Orvane.LeaderboardController+Leaderboards");
    StorableTypes::Register<Leaderboard>();
    StorableTypes::Register<Leaderboard::Entries>("KestrelEngine.Orvane.Leaderboard+Entries");
    StorableTypes::Register<Leaderboard::StorableRecords>("KestrelEngine.Orvane.Leaderboard+StorableRecords");
    StorableTypes::Register<LeaderboardEntry>();
    StorableTypes::Register<ScoreRecord>();
}

// The addresses are read from the settings once, so later changes to the settings do not reach
// this controller. No access token is made here: the pointer stays null until a login sets it,
// which is why `IsLoggedIn` tests it first.
LeaderboardController::LeaderboardController(std::shared_ptr<IRoutine> runner, std::string boardName,
                                             std::string countryCode, int leaderboardTopSize,
                                             int syncLeaderboardsEverySeconds, std::string orvaneGameId,
                                             int buildVersion)
    : ServerUrl(Settings::GetString("leaderboardUrl")),
      LoginUrl(Settings::GetString("accountUrl") + "/login/leaderboards"), _routineRunner(std::move(runner)),
      _orvaneGameId(std::move(orvaneGameId)), _buildVersion(buildVersion), _leaderboardTopSize(leaderboardTopSize),
      _syncLeaderboardsEverySeconds(syncLeaderboardsEverySeconds), _boardName(std::move(boardName)),
      _countryCode(std::move(countryCode)) {}

// Hands out the stored record itself, so a page that a fetch stores through it is there for the
// next getter.
auto LeaderboardController::Cache(const char* key) const -> Leaderboards& {
    return *stored.Values().GetOrAddRecord<Leaderboards>(key);
}

// A player in the top is already on the top pages, so nothing more is needed. With a top size of
// 100, rank 40 gives no pages and rank 250 gives those around the stored page; an unknown rank,
// -1, also counts as outside the top.
auto LeaderboardController::GlobalLocalPages() const -> Pages {
    return InGlobalTop() ? Pages() : PageSets::PagesAround(Page());
}

auto LeaderboardController::CountyLocalPages() const -> Pages {
    return InCountryTop() ? Pages() : PageSets::PagesAround(CountryPage());
}

Leaderboard LeaderboardController::CollectAndCreateBoard(int size, const char* cacheKey, const Pages& pages) const {
    // Copies, so that numbering the board leaves the cached pages alone.
    const Leaderboard shared = Cache(cacheKey).CollectAndCreateBoard(size, pages);
    Leaderboard::Entries copies;
    for (const auto& entry : shared.Records())
        copies.push_back(entry->Copy());
    // The size and first rank are carried over, so the copies are numbered from the same place as
    // the shared board.
    return {size, shared.FirstRank(), copies};
}

Leaderboard LeaderboardController::GetPage(int page) const {
    // Pages are keyed by their number as text. One that was not fetched yet gives a default board,
    // not an error.
    const Leaderboard* board = Cache(LeaderboardsKey).Find(std::to_string(page));
    return board ? *board : Leaderboard();
}

Leaderboard LeaderboardController::GetCountryPage(int page) const {
    const Leaderboard* board = Cache(CountryBoardsCacheKey).Find(std::to_string(page));
    return board ? *board : Leaderboard();
}

Leaderboard LeaderboardController::GetGlobalTop() const {
    return CollectAndCreateBoard(_leaderboardTopSize, LeaderboardsKey, LeaderboardTopPages());
}

Leaderboard LeaderboardController::GetCountryTop() const {
    return CollectAndCreateBoard(_leaderboardTopSize, CountryBoardsCacheKey, LeaderboardTopPages());
}

Leaderboard LeaderboardController::GetGlobalLocal() const {
    // A stored refresh token is enough here, so cached pages can be shown before an access token
    // has been obtained.
    if (!HasRefreshToken() || InGlobalTop())
        return {};
    return CollectAndCreateBoard(LocalBoardSize, LeaderboardsKey, GlobalLocalPages());
}

Leaderboard LeaderboardController::GetCountryLocal() const {
    if (!IsLoggedIn() || InCountryTop())
        return {};
    return CollectAndCreateBoard(LocalBoardSize, CountryBoardsCacheKey, CountyLocalPages());
}

void LeaderboardController::StartLeaderboardSync() {
    // The loop is run without a name, so a second call starts a second loop beside the first.
    _routineRunner->Run(periodicUpdate());
}

Routine LeaderboardController::periodicUpdate() {
    const auto self = shared_from_this();
    // Never ends by itself, and so keeps the controller alive as long as the runner keeps the
    // routine. The page sets are worked out anew each round, so a rank from a newly posted score
    // takes effect in the next one.
    for (;;) {
        for (const int page : PageSets::Joined(LeaderboardTopPages(), GlobalLocalPages()))
            FetchLeaderboard(_boardName, page);
        for (const int page : PageSets::Joined(LeaderboardTopPages(), CountyLocalPages()))
            FetchCountryLeaderboard(_boardName, page, _countryCode);
        // The fetches above were only started, not awaited, so the interval counts from their
        // start.
        co_yield WaitGameSeconds(_syncLeaderboardsEverySeconds);
    }
}

void LeaderboardController::FetchLeaderboard(const std::string& boardName, int page) {
    _routineRunner->Run(CoFetchLeaderboard(boardName, page));
}

// The name is taken by value because the coroutine goes on after the caller's string may be gone.
Routine LeaderboardController::CoFetchLeaderboard(std::string boardName, int page) {
    const auto self = shared_from_this();
    const auto call = ApiRequest::Get(
        Address(ServerUrl + "/leaderboards").Segment(boardName).Segment(_orvaneGameId).Segment(std::to_string(page)),
        std::to_string(_buildVersion), _orvaneGameId);
    co_yield call;
    const ApiRequest::ApiResponse response = call->Response();
    // Only a 200 touches the cache; after any failure the earlier page stays readable. Code 0 is
    // treated as no connection and merely warned about.
    if (response.Code == 200)
        Cache(LeaderboardsKey).Store(page, Leaderboards::ParseRecords(*response.Data), &ScoreRecord::Rank);
    else if (response.Code != 0)
        Log::Error("Get leaderboard (" + std::to_string(response.Code) + "): " + response.Error);
    else
        Log::Warning("no internet");
}

void LeaderboardController::FetchCountryLeaderboard(const std::string& boardName, int page,
                                                    const std::string& countryCode) {
    _routineRunner->Run(CoFetchCountryLeaderboard(boardName, page, countryCode));
}

Routine LeaderboardController::CoFetchCountryLeaderboard(std::string boardName, int page, std::string countryCode) {
    const auto self = shared_from_this();
    // The country goes between the game and the page, as in `/leaderboards/board/game/DE/3`.
    const auto call = ApiRequest::Get(Address(ServerUrl + "/leaderboards")
                                          .Segment(boardName)
                                          .Segment(_orvaneGameId)
                                          .Segment(countryCode)
                                          .Segment(std::to_string(page)),
                                      std::to_string(_buildVersion), _orvaneGameId);
    co_yield call;
    const ApiRequest::ApiResponse response = call->Response();
    // Records carry both ranks, so the member pointer has to name the country rank here, where the
    // global fetch names `Rank`.
    if (response.Code == 200)
        Cache(CountryBoardsCacheKey).Store(page, Leaderboards::ParseRecords(*response.Data), &ScoreRecord::CountryRank);
    else if (response.Code != 0)
        Log::Error("Get leaderboard (" + std::to_string(response.Code) + "): " + response.Error);
    else
        Log::Warning("no internet:" + response.Error);
}

std::string LeaderboardController::SignRecord(const ScoreRecord& record, const std::string& leaderboardSecret) const {
    return record.Sign(leaderboardSecret);
}

void LeaderboardController::UpdateLeaderboardScore(const ScoreRecord& record) {
    _routineRunner->Run(CoUpdateLeaderboardScore(record));
}

Routine LeaderboardController::CoUpdateLeaderboardScore(ScoreRecord record) {
    const auto self = shared_from_this();
    if (!IsLoggedIn()) {
        co_yield CoLogin();
        // `CoLogin` returns no result, so success shows only in the token. This second check also
        // protects the `_accessToken` dereference below, since the pointer is still null if no
        // login was ever attempted. No `ScoreSentEvent` is fired on this path, nor without a
        // connection.
        if (!IsLoggedIn()) {
            Log::Warning("Could not automatically login to leaderboards; user must enter password");
            co_return;
        }
    }
    const auto call = ApiRequest::Post(Address(ServerUrl + "/leaderboards/records").AccessToken(_accessToken->Token()),
                                       record.toJson(), std::to_string(_buildVersion), _orvaneGameId);
    co_yield call;
    const ApiRequest::ApiResponse response = call->Response();
    if (response.Code == 200) {
        // If the body does not parse, the old ranks stay, and the score is still reported as sent.
        // Otherwise all four values change together, because the ranks decide whether local pages
        // are wanted and the page numbers decide which.
        if (const auto ranked = ScoreRecord::fromJson(*response.Data)) {
            stored.Set(LeaderboardPageKey, ranked->RankPage);
            stored.Set(CountryPageKey, ranked->CountryRankPage);
            stored.Set(GobalRankKey, ranked->Rank);
            stored.Set(CountryRankKey, ranked->CountryRank);
        }
        FireScoreSentEvent(true, "High score sent!", 0);
    } else if (response.Code != 0) {
        Log::Error("Post record (" + std::to_string(response.Code) + "): " + response.Error);
        FireScoreSentEvent(false, response.Error, response.ErrorCode);
    } else {
        Log::Warning("no internet:" + response.Error);
    }
}

void LeaderboardController::Login() {
    _routineRunner->Run(CoLogin());
}

void LeaderboardController::Login(const std::string&) {
    Login();
}

void LeaderboardController::Login(const std::string& username, const std::string& password,
                                  const std::string& installUuid) {
    _routineRunner->Run(CoLogin(username, password, installUuid));
}

Routine LeaderboardController::CoLogin() {
    const auto self = shared_from_this();
    // A token that is still valid is kept, which spares a request.
    if (IsLoggedIn())
        co_return;
    const std::string refreshToken = stored.Credential(RefreshTokenKey);
    // There is nothing to exchange without both values, so this returns without an event; a caller
    // has to check `IsLoggedIn`.
    if (refreshToken.empty() || stored.Text(ScopeKey).empty())
        co_return;
    const std::string installUuid = stored.Text(InstallUuidKey);
    // The install id narrows the scope: with the id `abc` it is `read-write:abc`, and without one
    // just `read-write`.
    const std::string scope = installUuid.empty() ? FullScope : std::string(FullScope) + ":" + installUuid;
    const auto grant = OAuthRequest::LoginRefreshToken(LoginUrl, refreshToken, scope);
    co_yield grant;
    const OAuthRequest::OAuthResponse response = grant->Response();
    if (response.Code == 200) {
        _accessToken = response.AccessToken;
        // The refresh token in the response replaces the one just used, so the next login sends
        // the new one.
        StoreLogin(response.RefreshToken, installUuid, response.Scope);
        co_return;
    }
    _accessToken = std::make_shared<AccessToken>();
    // Any answer other than 200 overwrites the stored login and tells the listeners. Without a
    // connection the stored login is left alone, so the same refresh token can be tried again
    // later.
    if (response.Code != 0) {
        StoreLogin("", "", "");
        FireLoginLostEvent();
    } else {
        Log::Warning("No internet? (" + response.Error + ")");
    }
}

Routine LeaderboardController::CoLogin(std::string username, std::string password, std::string installUuid) {
    const auto self = shared_from_this();
    // While the current token is valid, the name and password given are not tried.
    if (IsLoggedIn())
        co_return;
    const auto grant =
        OAuthRequest::LoginPassword(LoginUrl, username, password, std::string(FullScope) + ":" + installUuid);
    co_yield grant;
    const OAuthRequest::OAuthResponse response = grant->Response();
    if (response.Code == 200) {
        _accessToken = response.AccessToken;
        StoreLogin(response.RefreshToken, installUuid, response.Scope);
        co_return;
    }
    _accessToken = std::make_shared<AccessToken>();
    // As with the refresh token, a missing connection leaves the stored login untouched, but a
    // refusal here fires no event.
    if (response.Code != 0)
        StoreLogin("", "", "");
}

void LeaderboardController::LogOut() {
    _accessToken = std::make_shared<AccessToken>();
    StoreLogin("", "", "");
    // The value -1 is what `Number` gives for a missing key, so the pages read as if never set.
    stored.Set(LeaderboardPageKey, -1);
    stored.Set(CountryPageKey, -1);
}

void LeaderboardController::StoreLogin(const std::string& refreshToken, const std::string& installUuid,
                                       const std::string& scope) {
    // The refresh token goes through the credential calls and must be read back with `Credential`,
    // the other two with `Text`. All three are written together because `CoLogin` needs them to
    // belong to the same login.
    stored.SetCredential(RefreshTokenKey, refreshToken);
    stored.Set(InstallUuidKey, installUuid);
    stored.Set(ScopeKey, scope);
}

} // namespace KestrelEngine::Orvane
