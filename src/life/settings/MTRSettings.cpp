/*
 * Reads and writes the player's choices straight through to the root of the Player storage, with
 * no copy kept here. The typed setters go through SetBool and SetString, and then pass the new
 * value on to whatever must react: the audio manager, the listeners of the Christmas event, or the
 * formatter and the texts.
 */
#include "life/settings/MTRSettings.h"

#include "core/economy/Formatter.h"
#include "core/storage/Storage.h"
#include "core/storage/StoredCheck.h"
#include "core/storage/StoredValue.h"
#include "engine/text/Localization.h"
#include "life/settings/MTRAudioManager.h"
#include "ui/language/Language.h"

namespace MTR {
namespace {

constexpr int January = 1;
constexpr int December = 12;
constexpr int LastChristmasDayOfJanuary = 3;

StoredDictionary PlayerRoot() {
    return Storage::Get(StorageLifecycle::Player).Root();
}

} // namespace

void MTRSettings::CheckStored(StoredCheck& check, const StoredDictionary& root) {
    // Each key read through GetBool or GetString belongs in this check, with the type that its
    // getter asks for.
    for (const char* key : {MusicEnabledKey, SoundEffectsEnabledKey, NotificationsEnabledKey, ChristmasEnabledKey})
        check.Expect<bool>(root, key);
    // A name that the catalogue does not know stands for English.
    check.Expect<std::string>(root, LanguageKey);
}

void MTRSettings::SetMusicEnabled(bool enabled) {
    // Storage is written only on a change, but the audio manager is told every time, so a repeated
    // call still brings it into line with the setting.
    if (enabled != MusicEnabled())
        SetBool(MusicEnabledKey, enabled);
    if (MTRAudioManager* audio = MTRAudioManager::InstanceIfAvailable())
        audio->EnableMusic(enabled);
}

void MTRSettings::SetSoundEffectsEnabled(bool enabled) {
    if (enabled != SoundEffectsEnabled())
        SetBool(SoundEffectsEnabledKey, enabled);
    if (MTRAudioManager* audio = MTRAudioManager::InstanceIfAvailable())
        audio->EnableSFX(enabled);
}

void MTRSettings::SetChristmasSettingEnabled(bool enabled) {
    SetBool(ChristmasEnabledKey, enabled);
    // Sent after the value is stored, because listeners read IsChristmas() again.
    ChristmasSettingChanged();
}

bool MTRSettings::IsChristmasTime() const {
    const DateTime today = DateTime::Now();
    // The season spans the turn of the year, so each month has its own test: 3 January still
    // counts, 4 January does not.
    return today.Month() == December || (today.Month() == January && today.Day() <= LastChristmasDayOfJanuary);
}

const MTREnums::Language& MTRSettings::Language() const {
    return Language::GetOrEnglish(GetString(LanguageKey, Language::English.Id()));
}

void MTRSettings::SetLanguage(const MTREnums::Language& language) {
    SetString(LanguageKey, language.Id());
    // First, so that whoever redraws on the change of texts writes numbers the new way too.
    Formatter::Instance().Reset(language.LocaleIdentifier());
    Localization::SetLanguage(language.Name());
}

bool MTRSettings::GetBool(const std::string& key, bool defaultValue) const {
    return PlayerRoot().Get(key, defaultValue);
}

void MTRSettings::SetBool(const std::string& key, bool value) {
    PlayerRoot().Set(key, value);
}

std::string MTRSettings::GetString(const std::string& key, const std::string& defaultValue) const {
    return PlayerRoot().Get(key, defaultValue);
}

void MTRSettings::SetString(const std::string& key, const std::string& value) {
    PlayerRoot().Set(key, value);
}

} // namespace MTR
