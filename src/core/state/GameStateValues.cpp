/*
 * Keeps the city's values in one dictionary of the `Game` tree, which `EnsureLoaded` fetches at
 * first use. `SetValue` compares with what is stored and announces only differences, except while
 * a new record gets its start values. Two repeating timers count played time: minutes go into the
 * stored values as well as the session count, seconds into the session count only.
 */
#include "core/state/GameStateValues.h"

#include "core/storage/Storage.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace KestrelEngine {
namespace {

constexpr double SecondsPerMinute = 60;
constexpr int SessionStepSeconds = 11;

StoredDictionary GameRoot() {
    return Storage::Get(StorageLifecycle::Game).Root();
}

} // namespace

StoredDictionary GameStateValues::GetDictionary() {
    return GameRoot().Get(StorageKey, StoredDictionary());
}

// Looks the key up again so that the log tells a missing entry from one of the wrong type.
void GameStateValues::WarnOfFailedPeek(const std::string& key) {
    const StoredDictionary dictionary = GetDictionary();
    const StoredValue* value = dictionary.Find(key);
    Log::Warning(Format("dict.ContainsKey(key) = {0} && (dict[key] is {1})", value != nullptr,
                        value ? value->TypeName() : "N/A"));
}

StoredValue GameStateValues::GetValue(const std::string& key, const StoredValue& defaultValue) {
    const StoredValue* value = EnsureLoaded().Find(key);
    return value ? *value : defaultValue;
}

void GameStateValues::SetValue(const std::string& key, const StoredValue& value) {
    // `LoadState` has set `values` before it raises this flag, so they can be used directly.
    if (isNewGameState) {
        values->Set(key, value);
        return;
    }
    const StoredValue oldValue = EnsureLoaded().Get(key);
    if (oldValue == value)
        return;
    // Stored before the event, so that a handler which reads the key gets the new value.
    values->Set(key, value);
    OnValueChanged(key, oldValue, value);
}

std::int64_t GameStateValues::TotalMinutesPlayed() {
    return Get<std::int64_t>(TotalMinutesPlayedKey, 0);
}

void GameStateValues::SetTotalMinutesPlayed(std::int64_t minutes) {
    SetValue(TotalMinutesPlayedKey, minutes);
}

// At the cap of 1'000'000'000'000 the sum is one more and is cut back to the cap, so `SetValue`
// sees no change and raises nothing; the session count still grows.
void GameStateValues::MinutePlayed() {
    // Held where the next load still takes it.
    SetTotalMinutesPlayed(std::min(Math::SaturatingAdd<std::int64_t>(TotalMinutesPlayed(), 1), MostMinutesPlayed));
    ++minutesPlayedInThisSession;
}

// Hands on the running total, not the step: 11, 22, 33 after a fresh start.
void GameStateValues::SecondPlayed11() {
    secondsPlayedInThisSession += SessionStepSeconds;
    OnSecondsPlayed(secondsPlayedInThisSession);
}

void GameStateValues::LoadState() {
    // Not a tolerant read: a damaged entry must not quietly turn a grown city's balance and level into a new one's.
    if (const StoredValue stored = GameRoot().Get(StorageKey); !stored.IsNull()) {
        values = stored.As<StoredDictionary>();
        return;
    }
    // Assigned before `OnNewGameState`, whose calls to `SetValue` and `Get` need it; otherwise
    // `EnsureLoaded` would enter this method again.
    values = GameRoot().GetOrAddDictionary(StorageKey);
    isNewGameState = true;
    OnNewGameState();
    isNewGameState = false;
}

void GameStateValues::OnValueChanged(const std::string& key, const StoredValue& oldValue, const StoredValue& newValue) {
    ValueChanged(key, oldValue, newValue);
}

void GameStateValues::OnNewGameState() {
    SetTotalMinutesPlayed(0);
}

StoredDictionary& GameStateValues::EnsureLoaded() {
    if (!values)
        LoadState();
    return values.value();
}

void GameStateValues::StartCountingPlayedTime(Component& owner) {
    minutesPlayedInThisSession = 0;
    secondsPlayedInThisSession = 0;
    // Both callbacks hold a bare `this`, so this object must live as long as they can fire;
    // `GameState<T>` passes itself as the owner.
    owner.InvokeRepeating({&owner, [this] { MinutePlayed(); }}, SecondsPerMinute, SecondsPerMinute);
    owner.InvokeRepeating({&owner, [this] { SecondPlayed11(); }}, SessionStepSeconds, SessionStepSeconds);
}

} // namespace KestrelEngine
