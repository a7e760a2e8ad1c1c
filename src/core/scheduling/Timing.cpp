/*
 * Computes game time from a base point: `_baseTime` is what the clock had gained at UTC tick
 * `_startTicks`, and the ticks since then, scaled while a warp lasts, and `_offset` are added to
 * it. The static calls go to the instance that `OnCreate` puts in process state. A scale change
 * first moves the base point to now, so that time already counted keeps its old scale. Base point
 * and offset are stored as they change.
 */
#include "core/scheduling/Timing.h"

#include "core/scheduling/TimingScaleRestore.h"

#include "core/storage/StoredCheck.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/base/Process.h"
#include "engine/scene/Time.h"

namespace Kestrel::Scheduling {
namespace {

constexpr double SecondsPerTick = 1e-7;

Ref<Timing>& Current() {
    return Process::State<Ref<Timing>>();
}

std::int64_t UtcTicks() {
    return Clock::Current().UtcTicks();
}

} // namespace

Timing* Timing::Instance() {
    return Current();
}

double Timing::time() {
    return Current()->GameTime();
}

double Timing::scale() {
    return Current()->_scale;
}

void Timing::SetScale(double scale) {
    Current()->SetGameScale(scale);
}

void Timing::SetScaleFor(double scale, double realSeconds) {
    SetScale(scale);
    // Set after `SetScale`, which clears any limit and moves `_startTicks` to now, the moment the
    // limit counts from.
    Current()->_scaledTicks = Math::ToInt64(std::ceil(realSeconds * Clock::TicksPerSecond));
}

DateTime Timing::ToUtc(double seconds) {
    const Timing& clock = *Current();
    // The inverse of `GameTime` at scale 1: with a base of 100 s and an offset of 20 s, a reading
    // of 150 s comes 30 s after the start.
    return DateTime().AddTicks(Math::ToInt64(double(clock._startTicks) + seconds * Clock::TicksPerSecond -
                                             double(clock._offset) - double(clock._baseTime)));
}

double Timing::UtcNow() {
    return double(UtcTicks()) * SecondsPerTick;
}

std::int64_t Timing::ConvertYMDhmsToUtc(const std::string& text) {
    constexpr std::string_view Pattern = "yyyyMMddHHmmss";
    // Characters past the fourteenth are ignored.
    if (const auto local = DateTime::TryParseExact(text.substr(0, Pattern.size()), Pattern))
        return local->ToUniversalTime().Ticks() / Clock::TicksPerSecond;
    Log::Warning("Unable to parse ymdhms format " + text + ": not a valid date and time.");
    return 0;
}

double Timing::GameTime() const {
    return TicksAt(UtcTicks()) * SecondsPerTick + double(_offset) * SecondsPerTick;
}

double Timing::TicksAt(std::int64_t utcTicks) const {
    const std::int64_t elapsed = utcTicks - _startTicks;
    // Past the limit, time counts at scale 1: scale 3, a limit of 10 s and 25 s elapsed give 30 +
    // 15 = 45 s. Without a limit all of it is scaled.
    const std::int64_t scaled = std::min(elapsed, _scaledTicks.value_or(elapsed));
    return double(_baseTime) + _scale * double(scaled) + double(elapsed - scaled);
}

void Timing::SetGameScale(double scale, double animationScaleMultiplier) {
    // Must come before `_scale` changes: after 100 s at scale 1, a switch to 3 would otherwise
    // make the clock leap by 200 s.
    Rebase();
    _scale = scale;
    _scaledTicks.reset();
    // Only the engine's scale is clamped; the game clock uses `scale` as given. With the default
    // multiplier and maximum, 0 becomes 1 and 8 becomes 5.
    Time::SetScale(float(std::max(1.0, std::min(maximumTimeScale, scale * animationScaleMultiplier))));
}

void Timing::MakeTimeJump(TimeSpan jump) {
    // Kept apart from `_baseTime`, so `Rebase` neither loses nor doubles it. It is updated before
    // the event, so listeners already read the new time.
    _offset += jump.Ticks();
    _state.Set(OffsetKey, _offset);
    TimeJump();
}

void Timing::OnCreate() {
    Current() = this;
    Storage& storage = Storage::Get(StorageLifecycle);
    _state = storage.GetDictionary(StorageKey);
    // Both halves of the base point are needed; if either is missing, the clock begins at zero
    // from now.
    if (!_state.Read(StartTicksKey, _startTicks) || !_state.Read(BaseTimeKey, _baseTime)) {
        _baseTime = 0;
        _startTicks = UtcTicks();
        StoreBase();
    }
    _state.Read(OffsetKey, _offset);
    storage.OnSync.Add(this, &Timing::KeepWarpedTime);
}

void Timing::OnRemoved() {
    KeepWarpedTime();
    Time::SetScale(1);
}

void Timing::KeepWarpedTime() {
    // The next start counts from the stored point at scale 1, which would take back what a warp has gained since.
    if (_scale != 1)
        Rebase();
}

void Timing::Rebase() {
    const std::int64_t now = UtcTicks();
    // Read before the limit and `_startTicks` change, since `TicksAt` uses both.
    _baseTime = Math::ToInt64(TicksAt(now));
    if (_scaledTicks)
        _scaledTicks = std::max<std::int64_t>(0, *_scaledTicks - (now - _startTicks));
    _startTicks = now;
    StoreBase();
}

void Timing::StoreBase() {
    _state.Set(StartTicksKey, _startTicks);
    _state.Set(BaseTimeKey, _baseTime);
}

void Timing::CheckStored(StoredCheck& check, const StoredDictionary& state) {
    // Without its start, the city's clock would begin again from now.
    for (const char* key : {StartTicksKey, BaseTimeKey})
        check.Always(state, key, key);
    check.ExpectNotNull<std::int64_t>(state, StartTicksKey, StoredCheck::Between<std::int64_t>(0, DateTime::MaxTicks));
    check.Expect<std::int64_t>(state, BaseTimeKey);
    check.Expect<std::int64_t>(state, OffsetKey,
                               StoredCheck::Between<std::int64_t>(-DateTime::MaxTicks, DateTime::MaxTicks));
    check.Expect<double>(state, TimingScaleRestore::StoredScaleKey,
                         [](double scale) { return std::isfinite(scale) && scale >= 0; });
    check.Expect<std::int64_t>(state, TimingScaleRestore::ScaleUntilKey,
                               StoredCheck::Between<std::int64_t>(0, DateTime::MaxTicks));
}

} // namespace Kestrel::Scheduling
