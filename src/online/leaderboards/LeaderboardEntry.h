/*
 * Holds one player's line on a board: the identity, scores and rank sit in a shared score line,
 * while votes and the island flag belong to the entry itself. Board code reaches the score line
 * through `LineOf` to number it, and storage goes through `FromStorage` and `ToStorage`.
 */
#pragma once

#include "core/storage/StoredContainers.h"
#include "online/leaderboards/ILeaderboardEntry.h"
#include "online/leaderboards/ScoreLine.h"

namespace Kestrel::Cloud {

/// One line of a board.
class LeaderboardEntry : public ILeaderboardEntry, public IStorable {
public:
    // Both directions of storage use these texts, so changing one would stop it matching entries
    // already saved.
    static constexpr char VotesKey[] = "Votes";
    static constexpr char IslandReadyKey[] = "IslandReady";

    LeaderboardEntry() = default;
    LeaderboardEntry(std::string qagid, std::string username, int primaryScore, int secondaryScore, int tertiaryScore,
                     int quaternaryScore, int votes, bool islandReady);

    // The interface's names are views of the score line: this and `Username` return the same
    // field, as `InstallUuid` and `Qagid` do, so one setter changes both.
    const std::string& Playername() const override { return line.Username; }
    const std::string& InstallUuid() const override { return line.Qagid; }
    int PrimaryScore() const override { return line.PrimaryScore; }
    int SecondaryScore() const override { return line.SecondaryScore; }
    int TertiaryScore() const override { return line.TertiaryScore; }
    int QuaternaryScore() const override { return line.QuaternaryScore; }
    int Votes() const override { return _votes; }
    bool IslandReady() const override { return _islandReady; }
    const std::string& Username() const { return line.Username; }
    /// The install's id, which identifies the entry.
    const std::string& Qagid() const { return line.Qagid; }
    /// Set by the board that holds it, and not stored.
    int Rank() const { return line.Rank; }

    void SetVotes(int votes) { _votes = votes; }
    void SetIslandReady(bool islandReady) { _islandReady = islandReady; }
    void SetUsername(std::string username) { line.Username = std::move(username); }
    void SetQagid(std::string qagid) { line.Qagid = std::move(qagid); }
    void SetPrimaryScore(int score) { line.PrimaryScore = score; }
    void SetSecondaryScore(int score) { line.SecondaryScore = score; }
    void SetTertiaryScore(int score) { line.TertiaryScore = score; }
    void SetQuaternaryScore(int score) { line.QuaternaryScore = score; }
    void SetRank(int rank) { line.Rank = rank; }

    void FromStorage(const StoredDictionary& dictionary) override;
    StoredDictionary ToStorage() const override;

    /// For the board that numbers and updates it.
    friend ScoreLine& LineOf(LeaderboardEntry& entry) { return entry.line; }
    // Being a friend defined in the class, it is found through the type of its argument, which
    // lets generic board code call it without naming the class.
    friend const ScoreLine& LineOf(const LeaderboardEntry& entry) { return entry.line; }

private:
    // An entry built without arguments starts with no votes and an island that is not ready.
    int _votes = 0;
    bool _islandReady = false;
    ScoreLine line;
};

} // namespace Kestrel::Cloud
