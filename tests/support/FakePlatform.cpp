/*
 * Plays the account, login and leaderboard services on one loopback server, and issues the tokens
 * that the other fake servers check through Authorize. A client registers an install, logs in with
 * its secret or with an account's password, and gets a token that is good for the one resource
 * named in the login path. Scores are stored per install, and ranks are worked out afresh whenever
 * a record or page is asked for. Configure points the game's settings here and gives it the same
 * signing data that the signature check uses. Handlers and public calls share this state under one
 * mutex.
 */
#include "support/FakePlatform.h"

#include "engine/base/Encoding.h"
#include "engine/base/Settings.h"

#include <algorithm>
#include <array>
#include <openssl/hmac.h>

using namespace Vantor;

namespace Testing {
namespace {

// Goes into both the expected signature and the game's settings, so the two sides agree.
constexpr char SignatureSuffix[] = "7";
constexpr int PageSize = 20;
// Sets the length of the key and of the table that unscrambles it, which must match.
constexpr int KeyLength = 100;

LoopbackServer::Reply Answer(const Json& json, int status = 200) {
    return {status, json.ToString(), "application/json"};
}

/// A refused call is a 200 with the error in its body; a refused grant has the status too.
LoopbackServer::Reply Refuse(int error, int status = 200) {
    return Answer(Json::Object{{"code", 401}, {"message", "refused"}, {"error", error}}, status);
}

// Looks the field up without inserting it; an absent field counts as empty.
std::string Field(const LoopbackServer::Request& request, const std::string& name) {
    const auto field = request.fields.find(name);
    return field == request.fields.end() ? "" : field->second;
}

std::string LastSegment(const std::string& path) {
    // Without a slash, rfind gives npos, and npos + 1 wraps to 0, so the whole text is returned.
    return path.substr(path.rfind('/') + 1);
}

// Used for signing and for ranking. Arrays compare from the first element on, so a later score
// matters only when the earlier ones are equal; a missing score counts as 0.
std::array<int, 4> ScoresOf(const Json& record) {
    return {record["primaryScore"].AsInt(0), record["secondaryScore"].AsInt(0), record["tertiaryScore"].AsInt(0),
            record["quaternaryScore"].AsInt(0)};
}

/// Worked out with OpenSSL, so that the game's own hash is not its own judge.
std::string SignatureOf(const Json& record) {
    // The scores are joined without separators: 5, 120, 0 and 0 give "512000", followed by
    // country, game id, install id and suffix. A different order would give another signature.
    std::string text;
    for (const int score : ScoresOf(record))
        text += std::to_string(score);
    text += record["countryCode"].AsString("") + FakePlatform::GameId + record["qagid"].AsString("") + SignatureSuffix;
    const std::string key = FakePlatform::SigningKey();
    // An HMAC with SHA-256 is 32 bytes long.
    Bytes digest(32);
    HMAC(EVP_sha256(), key.data(), int(key.size()), ToBytes(text).data(), text.size(), digest.data(), nullptr);
    return Encoding::ToBase64(digest);
}

} // namespace

FakePlatform::FakePlatform() {
    const std::pair<const char*, Reply (FakePlatform::*)(const Request&)> routes[] = {
        {"/installs", &FakePlatform::RegisterInstall},
        {"/installs/link/", &FakePlatform::LinkInstall},
        {"/login/", &FakePlatform::Login},
        {"/accounts", &FakePlatform::CreateAccount},
        {"/leaderboards/", &FakePlatform::GetPage},
        {"/leaderboards/records", &FakePlatform::PostScore},
    };
    for (const auto& route : routes) {
        // The member pointer is copied into the handler, because the table of routes is gone once
        // the constructor ends.
        server.OnRequest(route.first, [this, handle = route.second](const Request& request) {
            // Some handlers call Authorize and AddAccount, which lock the same mutex again on this
            // thread, so it has to be recursive.
            const std::lock_guard lock(mutex);
            // A login names no game in its fields and is let through by its path; other calls must
            // carry the game's id.
            const bool identified = request.path.starts_with("/login/") || Field(request, "app") == GameId;
            return identified ? (this->*handle)(request) : Reply{400, "unknown game"};
        });
    }
}

// The alphabet over and over: with 100 characters it runs three times from a to z and then from a
// to v.
std::string FakePlatform::SigningKey() {
    std::string key;
    for (int i = 0; i < KeyLength; ++i)
        key += char('a' + i % 26);
    return key;
}

void FakePlatform::Configure() const {
    // The text is the key backwards, and the table turns it round again.
    std::string text = SigningKey();
    std::ranges::reverse(text);
    Json::Array table;
    // The entries run from 164 down to 65. Less 65, entry p is 99 - p, which is where character p
    // of the key stands in the reversed text.
    for (int i = KeyLength - 1; i >= 0; --i)
        table.emplace_back(65 + i);

    Settings::Override("accountUrl", server.Url());
    Settings::Override("leaderboardUrl", server.Url());
    Settings::Override("gameId", GameId);
    Settings::Override("signingKeyText", text);
    Settings::Override("signingKeyTable", table);
    Settings::Override("signatureSuffix", SignatureSuffix);
}

std::string FakePlatform::AddAccount(const std::string& name, const std::string& password) {
    const std::lock_guard lock(mutex);
    // Adding a name again replaces the account and gives it a new id; CreateAccount refuses a
    // taken name before it gets here.
    return (accounts[name] = {NewId("account"), password}).id;
}

void FakePlatform::AddScore(const std::string& name, int level, int population, const std::string& country) {
    const std::lock_guard lock(mutex);
    // Each score gets an install of its own, so two calls with the same name make two rows.
    const std::string install = NewId("install");
    scores[install] = Json::Object{{"qagid", install},
                                   {"username", name},
                                   {"countryCode", country},
                                   {"primaryScore", level},
                                   {"secondaryScore", population},
                                   {"tertiaryScore", 0},
                                   {"quaternaryScore", 0}};
}

void FakePlatform::RevokeRefreshTokens() {
    const std::lock_guard lock(mutex);
    // Access tokens already issued go on working; the next login with an old refresh token is
    // refused.
    refreshTokens.clear();
}

// Finds who holds the request's token, and gives nothing if the token is unknown or was issued for
// another resource. The result is a copy, so it can be used after the lock is released.
auto FakePlatform::Authorize(const Request& request, const std::string& resource) -> std::optional<Bearer> {
    const std::lock_guard lock(mutex);
    const auto token = accessTokens.find(Field(request, "access_token"));
    if (token == accessTokens.end() || token->second.resource != resource)
        return std::nullopt;
    return token->second;
}

std::string FakePlatform::NameOf(const std::string& accountId) {
    const std::lock_guard lock(mutex);
    for (const auto& [name, account] : accounts)
        if (account.id == accountId)
            return name;
    // Also the answer for an install's token, whose account is empty.
    return "";
}

std::string FakePlatform::Paths(const std::string& prefix) const {
    std::string paths;
    for (const Request& request : server.Requests(prefix))
        paths += request.path + " ";
    return paths;
}

auto FakePlatform::RegisterInstall(const Request& request) -> Reply {
    const Json body = Json::Parse(request.body);
    if (body["gameId"] != GameId || !body["deviceVendorId"].IsString() || !body["deviceInfo"].IsObject())
        return Refuse(400);
    const std::string install = NewId("install");
    // The secret is stored and sent in one step. Ids share a counter, so the first install of a
    // fresh platform is "install-1" and its secret "secret-2".
    return Answer(Json::Object{{"qagId", install}, {"secret", installSecrets[install] = NewId("secret")}});
}

auto FakePlatform::Login(const Request& request) -> Reply {
    if (Field(request, "grant_type") == "refresh_token") {
        // A refresh token is not used up: it stays in the map, and Issue adds a new one beside it.
        const auto token = refreshTokens.find(Field(request, "refresh_token"));
        return token == refreshTokens.end() ? Refuse(400, 401) : Issue(request, token->second);
    }
    const std::string name = Field(request, "username"), password = Field(request, "password");
    // The user name may be an install's id or an account's name, and installs are tried first. An
    // install has no account, so Issue gets an empty one.
    if (installSecrets.contains(name))
        return installSecrets[name] == password ? Issue(request, "") : Refuse(411, 401);
    if (!accounts.contains(name))
        return Refuse(410, 401);
    return accounts[name].password == password ? Issue(request, accounts[name].id) : Refuse(411, 401);
}

auto FakePlatform::Issue(const Request& request, const std::string& account) -> Reply {
    // With characters that must be encoded in an address.
    const std::string token = NewId("token+/&");
    // The last part of the path is the resource: a token from "/login/friends" passes Authorize
    // for "friends" and nothing else.
    accessTokens[token] = {LastSegment(request.path), account};
    Json::Object answer{
        {"token_type", "bearer"}, {"access_token", token}, {"expires_in", 3600}, {"scope", Field(request, "scope")}};
    // An install gets no refresh token and has to log in with its secret again.
    if (!account.empty()) {
        const std::string refreshToken = NewId("refresh");
        refreshTokens[refreshToken] = account;
        answer.Set("refresh_token", refreshToken);
    }
    return Answer(answer);
}

auto FakePlatform::CreateAccount(const Request& request) -> Reply {
    const Json body = Json::Parse(request.body);
    const std::string name = body["username"].AsString();
    // Only the resource is checked, so the token of an install without an account will do for
    // creating one.
    if (!Authorize(request, "accounts"))
        return {401, "bad token"};
    if (accounts.contains(name))
        return Refuse(401);
    return Answer(Json::Object{{"qauId", AddAccount(name, body["password"].AsString())}, {"username", name}});
}

auto FakePlatform::LinkInstall(const Request& request) -> Reply {
    const auto bearer = Authorize(request, "accounts");
    const auto install = installSecrets.find(LastSegment(request.path));
    // The caller must hold an account's token and also know the install's secret. With an
    // install's token the account is empty, no entry matches, and the call ends in the 401 below.
    if (bearer && install != installSecrets.end() && Json::Parse(request.body)["install_secret"] == install->second)
        for (const auto& [name, account] : accounts)
            if (account.id == bearer->account)
                return Answer(Json::Object{{"accountUuid", account.id}, {"playerName", name}});
    return {401, "bad token or secret"};
}

auto FakePlatform::PostScore(const Request& request) -> Reply {
    const Json record = Json::Parse(request.body);
    if (!Authorize(request, "leaderboards") || record["signature"] != SignatureOf(record))
        return {401, "bad token or signature"};
    // Keeps one record per install: a new score replaces the old one even if it is lower.
    scores[record["qagid"].AsString()] = record;
    const std::vector<Json> ranking = Ranking();
    // The record was stored just above, so the search finds it and the iterator can be
    // dereferenced. The answer carries the ranks, which the posted record lacks.
    return Answer(*std::ranges::find_if(ranking, [&](const Json& other) { return other["qagid"] == record["qagid"]; }));
}

auto FakePlatform::GetPage(const Request& request) -> Reply {
    // A global page has four slashes in its path; otherwise the part before the page number is the
    // country.
    const bool global = std::ranges::count(request.path, '/') == 4;
    const std::string country = LastSegment(request.path.substr(0, request.path.rfind('/')));
    // Text that is no number gives page 0, and as pages start at 1 the answer is then an empty
    // list.
    const int page = std::atoi(LastSegment(request.path).c_str());
    Json::Array records;
    for (const Json& record : Ranking())
        if (record[global ? "gameRankPage" : "countryRankPage"] == page && (global || record["countryCode"] == country))
            records.push_back(record);
    return Answer(records);
}

std::vector<Json> FakePlatform::Ranking() const {
    std::vector<Json> ranking;
    for (const auto& [install, record] : scores)
        ranking.push_back(record);
    // Best first. Equal scores keep the order they have in `scores` and still get different ranks.
    std::ranges::stable_sort(ranking, std::greater(), ScoresOf);

    int rank = 0;
    std::map<std::string, int> countryRanks;
    for (Json& record : ranking) {
        // A country seen for the first time starts from 0, so its best record gets rank 1.
        const int countryRank = ++countryRanks[record["countryCode"].AsString("")];
        Json::Object& members = record.AsObject();
        members.Set("gameRank", ++rank);
        // Ranks 1 to 20 fall on page 1, as 19 / 20 + 1 is 1, and rank 21 opens page 2.
        members.Set("gameRankPage", (rank - 1) / PageSize + 1);
        members.Set("countryRank", countryRank);
        members.Set("countryRankPage", (countryRank - 1) / PageSize + 1);
    }
    return ranking;
}

// Does not lock, so callers must hold the mutex. One counter serves all kinds, which keeps the
// numbers unique across them.
std::string FakePlatform::NewId(const std::string& kind) {
    return kind + "-" + std::to_string(++lastId);
}

} // namespace Testing
