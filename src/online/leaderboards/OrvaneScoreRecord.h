#pragma once

#include "core/storage/StoredContainers.h"
#include "online/leaderboards/RecordFields.h"

namespace KestrelEngine::Orvane {

/// The record that the older client posts and that the server sends back, without votes or the island-ready flag.
class ScoreRecord : public Kestrel::Cloud::RecordFields, public IStorable {
public:
    /// None unless it is an object.
    static std::optional<ScoreRecord> fromJson(const Json& value) {
        if (!value.IsObject())
            return std::nullopt;
        ScoreRecord record;
        static_cast<RecordFields&>(record) = Read(value);
        return record;
    }
    Json toJson() const { return Write(); }

    void FromStorage(const StoredDictionary& dictionary) override { ReadScores(dictionary); }
    StoredDictionary ToStorage() const override { return WriteScores(); }
};

} // namespace KestrelEngine::Orvane
