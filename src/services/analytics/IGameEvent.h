#pragma once

#include "services/analytics/TrackingEvents.h"

#include <memory>
#include <vector>

namespace KestrelEngine::Tracking {

using TrackingRecord = std::shared_ptr<const ITrackingEvent>;

/// Something that happened in the game. It answers only for the kinds of record it knows.
class IGameEvent {
public:
    virtual ~IGameEvent() = default;

    /// A record of the probe's kind, or null.
    virtual TrackingRecord Convert(const ITrackingEvent& /*kind*/) const { return nullptr; }
    virtual std::vector<TrackingRecord> ConvertToMany(const ITrackingEvent& /*kind*/) const { return {}; }

    template <class Record>
    std::shared_ptr<const Record> ConvertTo() const {
        return std::dynamic_pointer_cast<const Record>(Convert(Record()));
    }

protected:
    /// The record, if it is what the probe asks for.
    template <class Record>
    static TrackingRecord Answer(const ITrackingEvent& kind, Record record) {
        return dynamic_cast<const Record*>(&kind) ? std::make_shared<Record>(std::move(record)) : nullptr;
    }
};

class ITracker {
public:
    virtual ~ITracker() = default;
    virtual void Track(const IGameEvent& gameEvent) = 0;
};

} // namespace KestrelEngine::Tracking
