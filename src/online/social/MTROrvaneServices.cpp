/*
 * Connects the game to the account and leaderboard controllers. OnFirstFrame creates both, the
 * second holding on to the first, and starts a loop that refreshes the boards. The board getters
 * don't fetch: they take the board the controller has, sort it and write the caller's current
 * scores into the own entry. UpdateScore goes the other way and posts a signed record. Most
 * methods use the controllers without a null test, so they may run only between OnFirstFrame and
 * OnRemoved.
 */
#include "online/social/MTROrvaneServices.h"

#include "city/state/MTRGameState.h"
#include "core/interfaces/MultiplatformManager.h"
#include "core/settings/NativeGameVersion.h"
#include "engine/base/Settings.h"
#include "engine/text/Localization.h"
#include "online/account/PlayernameController.h"
#include "online/leaderboards/LeaderboardController.h"

namespace MTR {

using Kestrel::Cloud::IPlayernameController;
using Kestrel::Cloud::Leaderboard;
using Kestrel::Cloud::LeaderboardEntry;
using Kestrel::Cloud::PlayernameErrors;

namespace {

constexpr int FirstRefreshSeconds = 15;
constexpr int RefreshSeconds = 900;
constexpr int TopSize = 100;
constexpr int NeighboursShown = 4;

// The key text and the table must both have exactly this many entries, which makes 65 to 164 the
// valid table values.
constexpr std::size_t KeyLength = 100;
/// The table entry that stands for the key text's first character.
constexpr int FirstKeyIndex = 65;

using Scores = std::array<int, 4>;

std::string GameId() {
    return Settings::GetString("gameId");
}

Scores ScoresOf(const LeaderboardEntry& entry) {
    return {entry.PrimaryScore(), entry.SecondaryScore(), entry.TertiaryScore(), entry.QuaternaryScore()};
}

// The own entry goes by the install's id. ShrinkBoardAround is given the same id, so the two must
// change together.
void UpdateOwnEntry(Leaderboard& board, const IPlayernameController& account, const Scores& scores) {
    board.UpdateRecord(account.InstallUuid(), account.PlayerName(), scores[0], scores[1], scores[2], scores[3],
                       MTROrvaneServices::LeaderboardSort);
}

Leaderboard AsTopBoard(Leaderboard board, const IPlayernameController& account, const Scores& scores) {
    board.ReOrder(MTROrvaneServices::LeaderboardSort);
    // Without a linked name the board is shown as fetched, only sorted.
    if (account.IsLinkedToPlayerName())
        UpdateOwnEntry(board, account, scores);
    return board;
}

Leaderboard AsPersonalBoard(Leaderboard board, const IPlayernameController& account, const Scores& scores) {
    board.ReOrder(MTROrvaneServices::LeaderboardSort);
    if (board.Count() > 0) {
        // The update has to come before the shrinking, so that the neighbours are picked around
        // the rank that the current scores give and not around the fetched one. At most 4 + 1 + 4
        // = 9 entries remain.
        UpdateOwnEntry(board, account, scores);
        board.ShrinkBoardAround(account.InstallUuid(), NeighboursShown, MTROrvaneServices::LeaderboardSort);
    }
    return board;
}

} // namespace

bool MTROrvaneServices::HasAccountServer() {
    return !Settings::GetString("accountUrl").empty();
}

bool MTROrvaneServices::HasLeaderboardServer() {
    return !Settings::GetString("leaderboardUrl").empty();
}

void MTROrvaneServices::OnFirstFrame() {
    INativeBindings& device = MultiplatformManager::Instance().NativeBindings();
    countryCode = device.CountryCode();
    Playernames = std::make_shared<Kestrel::Cloud::PlayernameController>(GameId(), NativeGameVersion::BuiltInBuild,
                                                                         device.UniqueID());
    Leaderboards = std::make_shared<Kestrel::Cloud::LeaderboardController>(
        Playernames, "boards", countryCode, TopSize, RefreshSeconds, GameId(), NativeGameVersion::BuiltInBuild);
    if (!Playernames->IsInstallRegistered())
        Playernames->RegisterInstall();
    // Started last, because the loop uses Leaderboards without testing it.
    StartRoutine(periodicUpdate());
}

void MTROrvaneServices::OnRemoved() {
    Playernames = nullptr;
    Leaderboards = nullptr;
    SingletonComponent::OnRemoved();
}

// Refreshes at about 15, 915 and 1815 seconds after the first frame, and so on.
Routine MTROrvaneServices::periodicUpdate() {
    co_yield WaitForSeconds(FirstRefreshSeconds);
    for (;;) {
        Leaderboards->UpdateLeaderboards();
        co_yield WaitForSeconds(RefreshSeconds);
    }
}

void MTROrvaneServices::UpdateScore(int score1, int score2, int score3, int score4) {
    // IsLogedInAndLinked also tests Playernames for null, so it must stay ahead of the call
    // through that pointer. Each failed condition drops the score silently; nothing is queued for
    // later.
    if (!MTRGameState::IsAvailable() || !IsLogedInAndLinked() || !Playernames->IsInstallRegistered())
        return;
    const std::string secret = LeaderboardSecret();
    if (secret.empty())
        return;

    Kestrel::Cloud::ScoreRecord record;
    record.SetPrimaryScore(score1);
    record.SetSecondaryScore(score2);
    record.SetTertiaryScore(score3);
    record.SetQuaternaryScore(score4);
    record.SetUsername(Playernames->PlayerName());
    record.SetQauid(Playernames->PlayerUuid());
    record.SetQagid(Playernames->InstallUuid());
    record.SetGameUuid(GameId());
    record.SetCountryCode(countryCode);
    // Signed after all other fields are set, since SignRecord reads the record as it stands; a
    // field set below this line would not be covered by the signature.
    record.SetSignature(Leaderboards->SignRecord(record, secret));
    Leaderboards->UpdateScore(record);
}

Leaderboard MTROrvaneServices::GetGlobalLeaderboard(int score1, int score2, int score3, int score4) {
    return AsTopBoard(Leaderboards->GetGlobalTop(), *Playernames, {score1, score2, score3, score4});
}

Leaderboard MTROrvaneServices::GetCountryLeaderboard(int score1, int score2, int score3, int score4) {
    return AsTopBoard(Leaderboards->GetCountryTop(), *Playernames, {score1, score2, score3, score4});
}

Leaderboard MTROrvaneServices::GetPersonalGlobalLeaderboard(int score1, int score2, int score3, int score4) {
    return AsPersonalBoard(Leaderboards->GetGlobalLocal(), *Playernames, {score1, score2, score3, score4});
}

Leaderboard MTROrvaneServices::GetPersonalCountryLeaderboard(int score1, int score2, int score3, int score4) {
    return AsPersonalBoard(Leaderboards->GetCountryLocal(), *Playernames, {score1, score2, score3, score4});
}

// Compares the scores in order, so a later score matters only when those before it are equal. The
// operands are swapped to put high scores first: for a first score of 12 against 10, 10 <=> 12 is
// less, and the result is 0 - 1 = -1. Four equal scores give 0.
int MTROrvaneServices::LeaderboardSort(const LeaderboardEntry& first, const LeaderboardEntry& second) {
    const auto order = ScoresOf(second) <=> ScoresOf(first);
    return (order > 0) - (order < 0);
}

// Each table entry picks one character of the text: 65 picks text[0], 66 picks text[1], and 164
// picks the last, text[99]. A table that starts 67, 65 therefore gives a key that starts with
// text[2], text[0]. One bad entry voids the whole key, so UpdateScore sees either a complete key
// or none.
std::string MTROrvaneServices::LeaderboardSecret() {
    const std::string text = Settings::GetString("signingKeyText");
    const Json& table = Settings::Get("signingKeyTable");
    if (text.size() != KeyLength || !table.IsArray() || table.AsArray().size() != KeyLength)
        return {};

    std::string key;
    for (const Json& entry : table.AsArray()) {
        // Anything but an integer becomes 0, which the range test below rejects. That test checks
        // the lower bound first, so the difference is not negative when it is cast to an unsigned
        // type.
        const std::int64_t number = entry.IsInteger() ? entry.AsInt64() : 0;
        if (number < FirstKeyIndex || std::size_t(number - FirstKeyIndex) >= KeyLength)
            return {};
        key += text[number - FirstKeyIndex];
    }
    return key;
}

// Gives false while there is no account controller, so it can be asked at any time.
bool MTROrvaneServices::IsLogedInAndLinked() const {
    return Playernames && Playernames->IsLinkedToPlayerName() && Playernames->IsPlayerLoggedIn();
}

std::string MTROrvaneServices::GetPlayerName() const {
    return Playernames->PlayerName();
}

void MTROrvaneServices::LogoutOrvanePlayer() {
    Playernames->LogOutPlayer();
}

bool MTROrvaneServices::IsValidUsernameAndPassword(const std::string& username, const std::string& password) const {
    return Playernames->IsValidPassword(password) && Playernames->IsValidPlayername(username);
}

std::string MTROrvaneServices::LocalizeServerErrorCode(PlayernameErrors error) {
    switch (error) {
    case PlayernameErrors::DuplicatePlayername:
        return Localization::Get("QRP_DUPLICATE_USER");
    // These three share one text, so the player is not told whether the name or the password was
    // at fault.
    case PlayernameErrors::ProfanePlayername:
    case PlayernameErrors::PlayernameNotFound:
    case PlayernameErrors::IncorrectPassword:
        return Localization::Get("QRP_INVALID_USERNAME_OR_PASSWORD");
    default:
        return Localization::Get("QRP_ERROR");
    }
}

} // namespace MTR
