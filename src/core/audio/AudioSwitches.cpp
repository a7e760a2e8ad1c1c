/*
 * Applies the music and effects switches to one audio source and silences both for a while on
 * request. The music switch keeps its value during a mute, whereas the effects switch is turned
 * off and its setting remembered for Unmute.
 */
#include "core/audio/AudioSwitches.h"

#include <utility>

namespace KestrelEngine {

void AudioSwitches::EnableMusic(bool enabled) {
    musicEnabled = enabled;
    if (!audio || audio->isPlaying() == enabled)
        return;
    if (enabled)
        audio->Play();
    else
        audio->Stop();
}

void AudioSwitches::EnableSFX(bool enabled) {
    sfxEnabled = enabled;
    // A choice made while muted outlasts the mute.
    if (sfxSetting)
        sfxSetting = enabled;
}

void AudioSwitches::Mute() {
    if (musicEnabled && audio)
        audio->Stop();
    // A second Mute must not overwrite the remembered setting with the false of the first.
    if (!sfxSetting)
        sfxSetting = sfxEnabled;
    sfxEnabled = false;
}

void AudioSwitches::Unmute() {
    if (musicEnabled && audio)
        audio->Play();
    sfxEnabled = std::exchange(sfxSetting, std::nullopt).value_or(sfxEnabled);
}

void AudioSwitches::PlayClip(const AudioClip& clip) {
    if (sfxEnabled && audio)
        audio->PlayOneShot(clip);
}

} // namespace KestrelEngine
