/*
 * Credits a window of scaled time by rewriting the stored base point, which `Timing` reads from
 * the same dictionary when both use the same lifecycle and key.
 */
#include "core/scheduling/TimingScaleRestore.h"

#include "core/storage/StoredValue.h"
#include "engine/base/Math.h"
#include "engine/base/Process.h"

namespace Kestrel::Scheduling {

TimingScaleRestore* TimingScaleRestore::Instance() {
    return Process::State<Ref<TimingScaleRestore>>();
}

void TimingScaleRestore::SetScaleUntil(double scale, DateTime untilUtc) {
    StoredDictionary state = Storage::Get(StorageLifecycle).GetDictionary(StorageKey);
    if (!Timing::Instance() || DateTime::UtcNow() >= untilUtc)
        return;
    // Stores a new base point at now, so the recorded scale applies from that start.
    Timing::SetScale(scale);
    state.Set(StoredScaleKey, scale);
    state.Set(ScaleUntilKey, untilUtc.Ticks());
}

void TimingScaleRestore::OnCreate() {
    Process::State<Ref<TimingScaleRestore>>() = this;
    StoredDictionary state = Storage::Get(StorageLifecycle).GetDictionary(StorageKey);
    const auto scale = state.TryGet<double>(StoredScaleKey);
    const auto start = state.TryGet<std::int64_t>(Timing::StartTicksKey);
    const auto base = state.TryGet<std::int64_t>(Timing::BaseTimeKey);
    const auto until = state.TryGet<std::int64_t>(ScaleUntilKey);
    if (!scale || !start || !base || !until)
        return;

    // With scale 3, start 100, `until` 160 and now 200, the base gains 180 and the start becomes
    // 160; `Timing` counts the other 40 at scale 1.
    const std::int64_t end = std::min(*until, DateTime::UtcNow().Ticks());
    state.Set(Timing::BaseTimeKey, Math::ToInt64(*scale * double(end - *start) + double(*base)));
    state.Set(Timing::StartTicksKey, end);
    // At scale 1 a later pass shifts base and start equally, so no window counts twice.
    state.Set(StoredScaleKey, 1.0);
}

} // namespace Kestrel::Scheduling
