#include "online/leaderboards/ScoreRecord.h"

#include "engine/base/Encoding.h"
#include "engine/base/Settings.h"
#include "engine/base/Utf8.h"
#include "online/leaderboards/StoredScores.h"
#include "online/request/CloudUtilities.h"
#include "online/request/JSONParse.h"

namespace Kestrel::Cloud {
namespace {

constexpr int UnknownPage = 2147483637;
// Names and ids go into the city's save file, so a server cannot make them as long as it likes.
constexpr int LongestText = 200;

} // namespace

std::optional<ScoreRecord> ScoreRecord::fromJson(const Json& value) {
    using namespace JSONParse;
    if (!value.IsObject())
        return std::nullopt;
    ScoreRecord record;
    record.Qagid = Utf8::Truncate(StringField(value, "qagid"), LongestText);
    record.Rank = IntField(value, "gameRank", -1);
    record.CountryRank = IntField(value, "countryRank", -1);
    record.CountryCode = StringField(value, "countryCode");
    record.Username = Utf8::Truncate(StringField(value, "username", "UnknownPlayer"), LongestText);
    record.PrimaryScore = IntField(value, "primaryScore", -1);
    record.SecondaryScore = IntField(value, "secondaryScore", -1);
    record.TertiaryScore = IntField(value, "tertiaryScore", -1);
    record.QuaternaryScore = IntField(value, "quaternaryScore", -1);
    record.Votes = IntField(value, "votes");
    record.IslandReady = BoolField(value, "islandReady", record.Votes > 0);
    record.GameUuid = StringField(value, "gameUuid");
    record.Signature = StringField(value, "signature");
    record.RankPage = IntField(value, "gameRankPage", UnknownPage);
    record.CountryRankPage = IntField(value, "countryRankPage", UnknownPage);
    record.IsCheater = BoolField(value, "isCheater");
    return record;
}

Json ScoreRecord::ToJson() const {
    return Json::Object{{"username", Username},
                        {"qauid", Qauid},
                        {"qagid", Qagid},
                        {"gameUuid", GameUuid},
                        {"countryCode", CountryCode},
                        {"signature", Signature},
                        {"data", Data},
                        {"primaryScore", PrimaryScore},
                        {"secondaryScore", SecondaryScore},
                        {"tertiaryScore", TertiaryScore},
                        {"quaternaryScore", QuaternaryScore},
                        {"isCheater", IsCheater},
                        {"islandReady", IslandReady}};
}

std::string ScoreRecord::Sign(const std::string& secret) const {
    std::string text;
    for (const int score : {PrimaryScore, SecondaryScore, TertiaryScore, QuaternaryScore})
        text += std::to_string(score);
    text += CountryCode + GameUuid + Qagid + Settings::GetString("signatureSuffix");
    return Encoding::ToBase64(HmacSha256(Encoding::ToAscii(secret)).ComputeHash(Encoding::ToAscii(text)));
}

void ScoreRecord::FromStorage(const StoredDictionary& dictionary) {
    StoredScores::Read(dictionary, *this);
}

StoredDictionary ScoreRecord::ToStorage() const {
    return StoredScores::Write(*this);
}

} // namespace Kestrel::Cloud
