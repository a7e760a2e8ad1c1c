#pragma once

#include "core/storage/StoredContainers.h"

namespace Kestrel::Cloud {

/// What every record and board line has, in both clients: a player, an install, four scores and a rank.
struct ScoreLine {
    static constexpr char UsernameKey[] = "Username";
    static constexpr char PrimaryScoreKey[] = "PrimaryScore";
    static constexpr char SecondaryScoreKey[] = "SecondaryScore";
    static constexpr char TertiaryScoreKey[] = "TertiaryScore";
    static constexpr char QuaternaryScoreKey[] = "QuaternaryScore";
    static constexpr char QagidKey[] = "QagId";

    /// The stored form: all but the rank. Reading takes the keys that are present.
    void ReadScores(const StoredDictionary& dictionary);
    StoredDictionary WriteScores() const;

    std::string Username;
    /// The install's id, which identifies the player on a board.
    std::string Qagid;
    int PrimaryScore = 0;
    int SecondaryScore = 0;
    int TertiaryScore = 0;
    int QuaternaryScore = 0;
    int Rank = 0;
};

} // namespace Kestrel::Cloud
