/*
 * Wraps the shared fields of a player's record behind the getters of IScoreRecord, and adds votes
 * and an island-ready flag. To post a record, fill it with the setters, call Sign, pass the result
 * to SetSignature and end with ToJson. The stored form is smaller than the posted one: it holds
 * the name, the install id and the four scores.
 */
#pragma once

#include "core/storage/StoredContainers.h"
#include "online/leaderboards/IScoreRecord.h"
#include "online/leaderboards/RecordFields.h"

namespace Kestrel::Cloud {

/// One player's record as the leaderboard server receives and sends it.
class ScoreRecord : public IScoreRecord, public IStorable {
public:
    /// None unless it is an object.
    static std::optional<ScoreRecord> fromJson(const Json& value);
    /// As it is posted.
    Json ToJson() const;
    /// What the server checks: the scores and ids, then the setting "signatureSuffix", signed with the key.
    std::string Sign(const std::string& secret) const { return fields.Sign(secret); }

    // The getters of strings return references into this record, so they must not outlive it, and
    // they show what a later setter call changes.
    const std::string& Username() const override { return fields.Username; }
    const std::string& Qauid() const override { return fields.Qauid; }
    const std::string& Qagid() const override { return fields.Qagid; }
    bool IsCheater() const override { return fields.IsCheater; }
    const std::string& GameUuid() const override { return fields.GameUuid; }
    const std::string& CountryCode() const override { return fields.CountryCode; }
    const std::string& Signature() const override { return fields.Signature; }
    const std::string& Data() const override { return fields.Data; }
    int PrimaryScore() const override { return fields.PrimaryScore; }
    int SecondaryScore() const override { return fields.SecondaryScore; }
    int TertiaryScore() const override { return fields.TertiaryScore; }
    int QuaternaryScore() const override { return fields.QuaternaryScore; }
    int RankPage() const override { return fields.RankPage; }
    int CountryRankPage() const override { return fields.CountryRankPage; }
    int Rank() const override { return fields.Rank; }
    int CountryRank() const override { return fields.CountryRank; }
    bool IslandReady() const override { return _islandReady; }
    int Votes() const { return _votes; }

    void SetUsername(std::string username) { fields.Username = std::move(username); }
    void SetQauid(std::string qauid) { fields.Qauid = std::move(qauid); }
    // The install id, game id, country code and scores are part of the signed text, so changing
    // one of them after Sign leaves the signature out of date.
    void SetQagid(std::string qagid) { fields.Qagid = std::move(qagid); }
    void SetIsCheater(bool isCheater) { fields.IsCheater = isCheater; }
    void SetGameUuid(std::string gameUuid) { fields.GameUuid = std::move(gameUuid); }
    void SetCountryCode(std::string countryCode) { fields.CountryCode = std::move(countryCode); }
    void SetSignature(std::string signature) { fields.Signature = std::move(signature); }
    void SetData(std::string data) { fields.Data = std::move(data); }
    void SetPrimaryScore(int score) { fields.PrimaryScore = score; }
    void SetSecondaryScore(int score) { fields.SecondaryScore = score; }
    void SetTertiaryScore(int score) { fields.TertiaryScore = score; }
    void SetQuaternaryScore(int score) { fields.QuaternaryScore = score; }
    // ToJson writes neither pages nor ranks, so setting them changes this object but not what is
    // posted.
    void SetRankPage(int page) { fields.RankPage = page; }
    void SetCountryRankPage(int page) { fields.CountryRankPage = page; }
    void SetRank(int rank) { fields.Rank = rank; }
    void SetCountryRank(int rank) { fields.CountryRank = rank; }
    // Leaves the island-ready flag as it is; the flag is derived from the votes only in fromJson.
    void SetVotes(int votes) { _votes = votes; }
    void SetIslandReady(bool islandReady) { _islandReady = islandReady; }

    // Fields outside the stored six, such as the votes and the signature, keep the values they had
    // before the call.
    void FromStorage(const StoredDictionary& dictionary) override { fields.ReadScores(dictionary); }
    StoredDictionary ToStorage() const override { return fields.WriteScores(); }

private:
    RecordFields fields;
    int _votes = 0;
    bool _islandReady = false;
};

} // namespace Kestrel::Cloud
