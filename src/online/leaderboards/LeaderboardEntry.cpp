/*
 * Builds an entry and converts it to and from a storage dictionary: the score line handles its own
 * keys, and the entry adds the votes and the island flag beside them.
 */
#include "online/leaderboards/LeaderboardEntry.h"

#include "core/storage/StoredValue.h"

namespace Kestrel::Cloud {

// The id comes first here but the username comes first in the score line; both are strings, so a
// swap would still compile.
LeaderboardEntry::LeaderboardEntry(std::string qagid, std::string username, int primaryScore, int secondaryScore,
                                   int tertiaryScore, int quaternaryScore, int votes, bool islandReady)
    : _votes(votes), _islandReady(islandReady), line{std::move(username), std::move(qagid), primaryScore,
                                                     secondaryScore,      tertiaryScore,    quaternaryScore} {}

void LeaderboardEntry::FromStorage(const StoredDictionary& dictionary) {
    line.ReadScores(dictionary);
    dictionary.Read(VotesKey, _votes);
    dictionary.Read(IslandReadyKey, _islandReady);
}

StoredDictionary LeaderboardEntry::ToStorage() const {
    StoredDictionary dictionary = line.WriteScores();
    dictionary.Set(VotesKey, _votes);
    dictionary.Set(IslandReadyKey, _islandReady);
    return dictionary;
}

} // namespace Kestrel::Cloud
