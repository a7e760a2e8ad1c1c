#pragma once

#include "core/Namespaces.h"
#include "core/storage/Storage.h"
#include "core/storage/StoredForward.h"
#include "engine/base/DateTime.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace Kestrel::Scheduling {

/// The game clock, in seconds. It is derived from the device's UTC clock and a stored starting point, so it runs on
/// while the game is closed. Timed work stores and waits for absolute values of it.
class Timing : public Component {
public:
    /// What `OnCreate` and the scale that outlasts a start reads, checked as the save file loads (see `StoredCheck`).
    static void CheckStored(StoredCheck& check, const StoredDictionary& state);
    static constexpr const char* BaseTimeKey = "BaseTime";
    static constexpr const char* StartTicksKey = "StartTicks";
    static constexpr const char* OffsetKey = "Offset";

    /// The scene's clock, or null.
    static Timing* Instance();

    /// These need a clock in the scene.
    static double time();
    static double scale();
    static void SetScale(double scale);
    /// After that much real time the clock gains no more, however long the next frame is in coming.
    static void SetScaleFor(double scale, double realSeconds);
    /// When the clock, running at scale 1, reads `seconds`.
    static DateTime ToUtc(double seconds);

    /// The device's clock, in UTC seconds from the year 1.
    static double UtcNow();
    /// A local time written "yyyyMMddHHmmss" in the same seconds; 0, with a warning, when it is unreadable.
    static std::int64_t ConvertYMDhmsToUtc(const std::string& text);

    double GameTime() const;
    double t() const { return GameTime(); }
    double GameScale() const { return _scale; }
    double s() const { return _scale; }
    /// The engine's time scale follows, between 1 and `maximumTimeScale`. The scale is not stored.
    void SetGameScale(double scale, double animationScaleMultiplier = 1);
    void MakeTimeJump(TimeSpan jump);

    void OnCreate() override;
    void OnRemoved() override;

    KestrelEngine::StorageLifecycle StorageLifecycle = KestrelEngine::StorageLifecycle::Game;
    std::string StorageKey = "Timing";
    double maximumTimeScale = 5;
    Event<> TimeJump;

private:
    double TicksAt(std::int64_t utcTicks) const;
    void Rebase();
    void StoreBase();
    void KeepWarpedTime();

    std::int64_t _baseTime = 0;
    std::int64_t _startTicks = -1;
    std::int64_t _offset = 0;
    StoredDictionary _state;
    double _scale = 1;
    /// How long after `_startTicks` the scale applies; none is for ever.
    std::optional<std::int64_t> _scaledTicks;
};

} // namespace Kestrel::Scheduling
