/*
 * Reads and writes the six stored values of a player's line, for a type that has them as
 * accessible data members with these names. The key texts equal those of ScoreLine, so a
 * dictionary written by one can be read by the other.
 */
#pragma once

#include "core/storage/StoredValue.h"

/// The stored form that score records and board entries have in common.
namespace Kestrel::Cloud::StoredScores {

// These texts are the names in saved data, so a changed one no longer finds values stored before.
inline constexpr char UsernameKey[] = "Username";
inline constexpr char PrimaryScoreKey[] = "PrimaryScore";
inline constexpr char SecondaryScoreKey[] = "SecondaryScore";
inline constexpr char TertiaryScoreKey[] = "TertiaryScore";
inline constexpr char QuaternaryScoreKey[] = "QuaternaryScore";
inline constexpr char QagidKey[] = "QagId";
inline constexpr char VotesKey[] = "Votes";
inline constexpr char IslandReadyKey[] = "IslandReady";

// A type whose Username is a method, such as ScoreRecord, does not compile here.
void Read(const StoredDictionary& dictionary, auto& record) {
    dictionary.Read(UsernameKey, record.Username);
    dictionary.Read(PrimaryScoreKey, record.PrimaryScore);
    dictionary.Read(SecondaryScoreKey, record.SecondaryScore);
    dictionary.Read(TertiaryScoreKey, record.TertiaryScore);
    dictionary.Read(QuaternaryScoreKey, record.QuaternaryScore);
    dictionary.Read(QagidKey, record.Qagid);
}

StoredDictionary Write(const auto& record) {
    return {{UsernameKey, record.Username},
            {PrimaryScoreKey, record.PrimaryScore},
            {SecondaryScoreKey, record.SecondaryScore},
            {TertiaryScoreKey, record.TertiaryScore},
            {QuaternaryScoreKey, record.QuaternaryScore},
            {QagidKey, record.Qagid}};
}

} // namespace Kestrel::Cloud::StoredScores
