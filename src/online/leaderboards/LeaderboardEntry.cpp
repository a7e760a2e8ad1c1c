#include "online/leaderboards/LeaderboardEntry.h"

#include "online/leaderboards/StoredScores.h"

namespace Kestrel::Cloud {

LeaderboardEntry::LeaderboardEntry(std::string qagid, std::string username, int primaryScore, int secondaryScore,
                                   int tertiaryScore, int quaternaryScore, int votes, bool islandReady)
    : Votes(votes), IslandReady(islandReady), Username(std::move(username)), Qagid(std::move(qagid)),
      PrimaryScore(primaryScore), SecondaryScore(secondaryScore), TertiaryScore(tertiaryScore),
      QuaternaryScore(quaternaryScore) {}

void LeaderboardEntry::FromStorage(const StoredDictionary& dictionary) {
    StoredScores::Read(dictionary, *this);
    dictionary.Read(StoredScores::VotesKey, Votes);
    dictionary.Read(StoredScores::IslandReadyKey, IslandReady);
}

StoredDictionary LeaderboardEntry::ToStorage() const {
    StoredDictionary dictionary = StoredScores::Write(*this);
    dictionary.Set(StoredScores::VotesKey, Votes);
    dictionary.Set(StoredScores::IslandReadyKey, IslandReady);
    return dictionary;
}

} // namespace Kestrel::Cloud
