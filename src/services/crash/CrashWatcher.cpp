/*
 * Tracks each provider's activity through three stored states and turns one that a run left open
 * into a crash count. `ActivityWillStart` notes `WillStart`; the app's pause moves it to
 * `Started`, and the resume to `Finished`. `GameDidStart` treats a leftover `Started` as a crash,
 * so it belongs at the start of a run, before any activity. `IsProviderEnabled` then weighs the
 * count against the time of the last crash.
 */
#include "services/crash/CrashWatcher.h"

#include "core/scheduling/Timing.h"
#include "core/storage/Storage.h"
#include "core/storage/StoredCheck.h"
#include "core/storage/StoredValue.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/base/Strings.h"
#include "services/BoundGameInterface.h"

namespace KestrelEngine {
namespace {

// These texts are written to storage: a renamed key would leave the old counts unread, and a
// renamed state would fail the check in `CheckStored`.
constexpr char StorageKey[] = "CrashWatcher";
constexpr char StatesKey[] = "States";
constexpr char CrashCountsKey[] = "CrashCounts";
constexpr char TotalCountsKey[] = "TotalCounts";
constexpr char LastCrashTimeStampsKey[] = "LastCrashTimeStamps";
constexpr char WillStart[] = "WillStart";
constexpr char Started[] = "Started";
constexpr char Finished[] = "Finished";
constexpr int MostCrashesCounted = 4;
constexpr std::int64_t Never = -1;

std::int64_t NowInSeconds() {
    return Math::ToInt64(Timing::UtcNow());
}

// A missing count starts from 0, and a full one stays at its maximum instead of overflowing.
void Increment(StoredDictionary& counts, const std::string& name) {
    counts.Set(name, Math::SaturatingAdd(counts.Get(name, 0), 1));
}

} // namespace

void CrashWatcher::CheckStored(StoredCheck& check, const StoredDictionary& root) {
    const std::optional<StoredDictionary> record = check.Expect<StoredDictionary>(root, StorageKey);
    if (!record)
        return;
    // Another text would be taken for an activity that never finished.
    const auto known = [](const std::string& state) {
        return state == WillStart || state == Started || state == Finished;
    };
    if (const auto states = check.Expect<StoredDictionary>(*record, StatesKey))
        for (const auto& [name, state] : *states)
            check.Expect<std::string>(*states, name, known);
    // With a negative count, `IsProviderEnabled` would compute a limit in the future and let the
    // provider through.
    for (const char* key : {CrashCountsKey, TotalCountsKey})
        if (const auto counts = check.Expect<StoredDictionary>(*record, key))
            for (const auto& [name, count] : *counts)
                check.Expect<int>(*counts, name, StoredCheck::AtLeast(0));
    if (const auto times = check.Expect<StoredDictionary>(*record, LastCrashTimeStampsKey))
        for (const auto& [name, time] : *times)
            check.Expect<std::int64_t>(*times, name);
}

CrashWatcher::CrashWatcher() {
    StoredDictionary record = Storage::Get(StorageLifecycle::Forever).Root().GetOrAddDictionary(StorageKey);
    states = record.GetOrAddDictionary(StatesKey);
    crashCounts = record.GetOrAddDictionary(CrashCountsKey);
    totalCounts = record.GetOrAddDictionary(TotalCountsKey);
    lastCrashTimeStamps = record.GetOrAddDictionary(LastCrashTimeStampsKey);
}

void CrashWatcher::ActivityWillStart(const std::string& name) {
    // An unknown name counts as `Finished`, so a first activity raises no error. Any other state
    // is logged, yet the new activity still takes over.
    if (const std::string state = states.Get(name, Finished); state == Finished)
        Log::Info("CrashWatcher.ActivityWillStart: " + name);
    else
        Log::Error(Format("CrashWatcher.ActivityWillStart: {0} is in state {1}", name, state));
    states.Set(name, WillStart);
    Storage::SaveLifecycle(StorageLifecycle::Forever);
    // Registered with the first activity, and once only. A second registration would run the
    // handler twice for one pause, and the second run would find names already in `Started` and
    // log an error.
    if (!std::exchange(pauseHandlerRegistered, true))
        BoundGameInterface().RegisterOnAppPauseHandler({this, &CrashWatcher::OnApplicationPause});
}

void CrashWatcher::GameDidStart() {
    if (!NamesIn(Started).empty())
        LogStates("GameDidStart");
    // `NamesIn` returns a list of its own, so the states can change inside the loop. `Finish`
    // raises the total as well: nine ordinary activities and one crash are logged as `name:1/10`.
    for (const std::string& name : NamesIn(Started)) {
        Finish(name);
        lastCrashTimeStamps.Set(name, NowInSeconds());
        Increment(crashCounts, name);
    }

    std::vector<std::string> stats;
    for (const std::string& name : totalCounts.Keys())
        stats.push_back(Format("{0}:{1}/{2}", name, crashCounts.Get(name, 0), totalCounts.Get(name, 0)));
    if (!stats.empty())
        Log::Info("CrashWatcher.GameDidStart: Current stats: " + Strings::Join(", ", stats));
}

// The ban grows with the count and runs from the latest crash. Two crashes disable a provider for
// 2 * 604,800 = 1,209,600 seconds, or 14 days; six count as four and give 28 days. At exactly the
// end of that time it is enabled again. A name without a crash count or time stamp is enabled.
bool CrashWatcher::IsProviderEnabled(const std::string& name) const {
    const int crashes = std::min(crashCounts.Get(name, 0), MostCrashesCounted);
    const std::int64_t last = lastCrashTimeStamps.Get(name, Never);
    return crashes == 0 || last == Never || last <= NowInSeconds() - DisablePeriodSeconds * crashes;
}

std::vector<std::string> CrashWatcher::GetDisabledProviders() const {
    // Only a name with a crash count can be disabled, so the other providers need no look.
    std::vector<std::string> names = crashCounts.Keys();
    std::erase_if(names, [this](const std::string& name) { return IsProviderEnabled(name); });
    return names;
}

void CrashWatcher::OnApplicationPause(bool paused) {
    // Before a pause no name is expected in `Started`, and at a resume none in `WillStart`;
    // leftovers are logged before the states change.
    if (!NamesIn(paused ? Started : WillStart).empty())
        LogStates(paused ? "OnApplicationPause(true)" : "OnApplicationPause(false)");
    if (paused) {
        for (const std::string& name : NamesIn(WillStart))
            states.Set(name, Started);
    } else {
        for (const std::string& name : NamesIn(Started))
            Finish(name);
    }
}

void CrashWatcher::Finish(const std::string& name) {
    states.Set(name, Finished);
    Increment(totalCounts, name);
}

std::vector<std::string> CrashWatcher::NamesIn(const char* state) const {
    std::vector<std::string> names = states.Keys();
    std::erase_if(names, [&](const std::string& name) { return states.Get(name, "") != state; });
    return names;
}

void CrashWatcher::LogStates(const std::string& occasion) const {
    Log::Error(Format("CrashWatcher.{0}: started = [{1}], willStart = [{2}]", occasion,
                      Strings::Join(",", NamesIn(Started)), Strings::Join(",", NamesIn(WillStart))));
}

} // namespace KestrelEngine
