/*
 * Moves a line's name, install id and four scores into and out of its stored dictionary. Both
 * directions share the key constants, so changing a key's text leaves values saved under the old
 * one unread.
 */
#include "online/leaderboards/ScoreLine.h"

#include "core/storage/StoredValue.h"

namespace Kestrel::Cloud {

void ScoreLine::ReadScores(const StoredDictionary& dictionary) {
    dictionary.Read(UsernameKey, Username);
    dictionary.Read(PrimaryScoreKey, PrimaryScore);
    dictionary.Read(SecondaryScoreKey, SecondaryScore);
    dictionary.Read(TertiaryScoreKey, TertiaryScore);
    dictionary.Read(QuaternaryScoreKey, QuaternaryScore);
    dictionary.Read(QagidKey, Qagid);
}

StoredDictionary ScoreLine::WriteScores() const {
    return {
        {UsernameKey, Username},           {PrimaryScoreKey, PrimaryScore},       {SecondaryScoreKey, SecondaryScore},
        {TertiaryScoreKey, TertiaryScore}, {QuaternaryScoreKey, QuaternaryScore}, {QagidKey, Qagid}};
}

} // namespace Kestrel::Cloud
