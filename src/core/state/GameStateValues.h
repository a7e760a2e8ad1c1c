#pragma once

#include "core/storage/StoredValue.h"
#include "engine/base/Event.h"

namespace Vantor {
class Component;
}

namespace KestrelEngine {

/// What every `GameState<T>` does whatever its `T`: a flat map in the `Game` tree that announces its changes.
class GameStateValues {
public:
    static constexpr char StorageKey[] = "GameState";
    static constexpr char TotalMinutesPlayedKey[] = "TotalMinutesPlayed";
    /// Far beyond any player's time, and far enough below the integer's end that adding to it cannot overflow.
    static constexpr std::int64_t MostMinutesPlayed = 1'000'000'000'000;

    /// Key, old value, new value.
    using ValueChangedHandler = Action<const std::string&, const StoredValue&, const StoredValue&>;

    /// The stored map, or an empty one that is not stored.
    static StoredDictionary GetDictionary();

    /// Reads without an instance. A value that is missing or no `V` gives a warning and the default.
    template <class V>
    static V PeekValue(const std::string& key, V defaultValue) {
        if (std::optional<V> value = GetDictionary().Get(key).TryAs<V>())
            return *value;
        WarnOfFailedPeek(key);
        return defaultValue;
    }

    /// The default stands in only for a missing key, not for a stored null.
    virtual StoredValue GetValue(const std::string& key, const StoredValue& defaultValue = {});
    /// Typed, like `StoredDictionary::Get`: `Get("Level", 1)`, `Get("Balance", Currencies::Zero())`.
    template <class V>
    auto Get(const std::string& key, V defaultValue) {
        return EnsureLoaded().Get(key, std::move(defaultValue));
    }
    /// Raises `ValueChanged` when it differs from the stored value.
    virtual void SetValue(const std::string& key, const StoredValue& value);

    std::int64_t TotalMinutesPlayed();
    void SetTotalMinutesPlayed(std::int64_t minutes);
    int MinutesPlayedInThisSession() const { return minutesPlayedInThisSession; }
    void SetMinutesPlayedInThisSession(int minutes) { minutesPlayedInThisSession = minutes; }
    int SecondsPlayedInThisSession() const { return secondsPlayedInThisSession; }
    void SetSecondsPlayedInThisSession(int seconds) { secondsPlayedInThisSession = seconds; }

    void MinutePlayed();
    void SecondPlayed11();

    Event<const std::string&, const StoredValue&, const StoredValue&> ValueChanged;

protected:
    ~GameStateValues() = default;

    virtual void LoadState();
    virtual void OnValueChanged(const std::string& key, const StoredValue& oldValue, const StoredValue& newValue);
    /// Gives a new city its start values; `SetValue` raises nothing meanwhile.
    virtual void OnNewGameState();
    /// Every 11 seconds. The game passes it on to the pacing of advertisements, which the library cannot reach.
    virtual void OnSecondsPlayed(int secondsInThisSession) = 0;

    StoredDictionary& EnsureLoaded();
    void StartCountingPlayedTime(Component& owner);

private:
    static void WarnOfFailedPeek(const std::string& key);

    std::optional<StoredDictionary> values;
    bool isNewGameState = false;
    int minutesPlayedInThisSession = 0;
    int secondsPlayedInThisSession = 0;
};

} // namespace KestrelEngine
