/*
 * Adds the votes and the island-ready flag to the JSON form of the shared fields.
 */
#include "online/leaderboards/ScoreRecord.h"

#include "online/request/JSONParse.h"

namespace Kestrel::Cloud {

std::optional<ScoreRecord> ScoreRecord::fromJson(const Json& value) {
    if (!value.IsObject())
        return std::nullopt;
    ScoreRecord record;
    record.fields = RecordFields::Read(value);
    record._votes = JSONParse::IntField(value, "votes");
    // Without the key the flag follows the votes read just before: 3 votes give true, 0 give
    // false.
    record._islandReady = JSONParse::BoolField(value, "islandReady", record._votes > 0);
    return record;
}

Json ScoreRecord::ToJson() const {
    Json::Object json = fields.Write();
    // The votes are read but not posted.
    json.Add("islandReady", _islandReady);
    return json;
}

} // namespace Kestrel::Cloud
