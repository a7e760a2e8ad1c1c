/*
 * Converts a player's record between the server's JSON and the shared fields, and signs it. Read
 * and Write are not mirror images: ranks and pages are read but not posted, while Qauid and Data
 * are posted but not read. Sign only returns its text, so a caller has to put it into Signature
 * before Write for it to be posted.
 */
#include "online/leaderboards/RecordFields.h"

#include "engine/base/Encoding.h"
#include "engine/base/Settings.h"
#include "engine/base/Utf8.h"
#include "online/request/CloudUtilities.h"
#include "online/request/JSONParse.h"

namespace Kestrel::Cloud {
namespace {

constexpr int UnknownPage = 2147483637;
// Names and ids go into the city's save file, so a server cannot make them as long as it likes.
constexpr int LongestText = 200;

} // namespace

RecordFields RecordFields::Read(const Json& object) {
    using namespace JSONParse;
    RecordFields record;
    record.Qagid = Utf8::Truncate(StringField(object, "qagid"), LongestText);
    record.Rank = IntField(object, "gameRank", -1);
    record.CountryRank = IntField(object, "countryRank", -1);
    record.CountryCode = StringField(object, "countryCode");
    record.Username = Utf8::Truncate(StringField(object, "username", "UnknownPlayer"), LongestText);
    // A missing score becomes -1, which sets it apart from a real 0; a record that was not read
    // from JSON starts at 0.
    record.PrimaryScore = IntField(object, "primaryScore", -1);
    record.SecondaryScore = IntField(object, "secondaryScore", -1);
    record.TertiaryScore = IntField(object, "tertiaryScore", -1);
    record.QuaternaryScore = IntField(object, "quaternaryScore", -1);
    record.GameUuid = StringField(object, "gameUuid");
    record.Signature = StringField(object, "signature");
    record.RankPage = IntField(object, "gameRankPage", UnknownPage);
    record.CountryRankPage = IntField(object, "countryRankPage", UnknownPage);
    record.IsCheater = BoolField(object, "isCheater");
    return record;
}

Json::Object RecordFields::Write() const {
    return {{"username", Username},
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
            {"isCheater", IsCheater}};
}

std::string RecordFields::Sign(const std::string& secret) const {
    // The parts are joined without separators and in a fixed order: scores 120, 5, 0 and 7 begin
    // the text with "120507". Reordering them would no longer match what the server checks.
    std::string text;
    for (const int score : {PrimaryScore, SecondaryScore, TertiaryScore, QuaternaryScore})
        text += std::to_string(score);
    text += CountryCode + GameUuid + Qagid + Settings::GetString("signatureSuffix");
    // The digest is raw bytes, so Base64 makes it text that fits a JSON string.
    return Encoding::ToBase64(HmacSha256(Encoding::ToAscii(secret)).ComputeHash(Encoding::ToAscii(text)));
}

} // namespace Kestrel::Cloud
