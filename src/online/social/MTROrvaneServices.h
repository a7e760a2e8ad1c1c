#pragma once

#include "core/services/SingletonComponent.h"

#include <memory>
#include <string>

namespace Kestrel::Cloud {
class ILeaderboardController;
class IPlayernameController;
class Leaderboard;
class LeaderboardEntry;
enum class PlayernameErrors;
} // namespace Kestrel::Cloud

namespace MTR {

/// The game's one way in to the online platform's accounts and leaderboards. Use it only after its first frame. The
/// four scores are the level, the population, the level progress in percent, and 0.
class MTROrvaneServices : public SingletonComponent<MTROrvaneServices> {
public:
    /// Null before the first frame and after removal.
    std::shared_ptr<Kestrel::Cloud::IPlayernameController> Playernames;
    std::shared_ptr<Kestrel::Cloud::ILeaderboardController> Leaderboards;

    /// Whether the settings name one. Without it every request fails at once.
    static bool HasAccountServer();
    static bool HasLeaderboardServer();

    /// Posts a signed record, provided that a player is logged in and the signing key is set.
    void UpdateScore(int score1, int score2, int score3, int score4);

    /// The best players, as last fetched, with the own entry brought up to date.
    Kestrel::Cloud::Leaderboard GetGlobalLeaderboard(int score1, int score2, int score3, int score4);
    Kestrel::Cloud::Leaderboard GetCountryLeaderboard(int score1, int score2, int score3, int score4);
    /// The own entry and up to four on either side of it; empty when the server has not ranked the player yet.
    Kestrel::Cloud::Leaderboard GetPersonalGlobalLeaderboard(int score1, int score2, int score3, int score4);
    Kestrel::Cloud::Leaderboard GetPersonalCountryLeaderboard(int score1, int score2, int score3, int score4);
    /// Negative when `first` ranks higher.
    static int LeaderboardSort(const Kestrel::Cloud::LeaderboardEntry& first,
                               const Kestrel::Cloud::LeaderboardEntry& second);
    /// The key that signs scores, built from the settings; empty when they are missing or malformed.
    static std::string LeaderboardSecret();

    bool IsLogedInAndLinked() const;
    std::string GetPlayerName() const;
    void LogoutOrvanePlayer();
    bool IsValidUsernameAndPassword(const std::string& username, const std::string& password) const;
    static std::string LocalizeServerErrorCode(Kestrel::Cloud::PlayernameErrors error);

    void OnFirstFrame() override;
    void OnRemoved() override;

private:
    Routine periodicUpdate();

    std::string countryCode = "xx";
};

} // namespace MTR
