#pragma once

#include "core/services/Singleton.h"
#include "core/storage/StoredForward.h"
#include "engine/base/Event.h"

#include <string>

namespace MTREnums {
class Language;
}

namespace MTR {

/// The player's settings. They live in the root of the `Player` tree, so a new game keeps them.
class MTRSettings : public Singleton<MTRSettings> {
public:
    static constexpr char MusicEnabledKey[] = "MusicEnabled";
    static constexpr char SoundEffectsEnabledKey[] = "SoundEffectsEnabled";
    static constexpr char NotificationsEnabledKey[] = "NotificationsEnabled";
    static constexpr char ChristmasEnabledKey[] = "ChristmasEnabled";
    static constexpr char LanguageKey[] = "Language";

    /// What the settings read from the `Player` tree, checked as its file loads (see `StoredCheck`).
    static void CheckStored(StoredCheck& check, const StoredDictionary& root);

    /// These two reach the audio manager at once, when there is one.
    bool MusicEnabled() const { return GetBool(MusicEnabledKey, true); }
    void SetMusicEnabled(bool enabled);
    bool SoundEffectsEnabled() const { return GetBool(SoundEffectsEnabledKey, true); }
    void SetSoundEffectsEnabled(bool enabled);

    bool NotificationsEnabled() const { return GetBool(NotificationsEnabledKey, true); }
    void SetNotificationsEnabled(bool enabled) { SetBool(NotificationsEnabledKey, enabled); }

    bool ChristmasSettingEnabled() const { return GetBool(ChristmasEnabledKey, true); }
    void SetChristmasSettingEnabled(bool enabled);
    /// From 1 December to 3 January, local time.
    bool IsChristmasTime() const;
    bool IsChristmas() const { return ChristmasSettingEnabled() && IsChristmasTime(); }

    /// English when none is stored, or one that the catalogue does not know.
    const MTREnums::Language& Language() const;
    /// Also switches the texts and the number format.
    void SetLanguage(const MTREnums::Language& language);

    bool GetBool(const std::string& key, bool defaultValue) const;
    void SetBool(const std::string& key, bool value);
    std::string GetString(const std::string& key, const std::string& defaultValue) const;
    void SetString(const std::string& key, const std::string& value);

    /// Whenever the setting is set, changed or not.
    Event<> ChristmasSettingChanged;
};

} // namespace MTR
