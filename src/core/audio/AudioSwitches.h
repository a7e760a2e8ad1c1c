#pragma once

#include "core/Namespaces.h"
#include "engine/audio/AudioSource.h"

#include <optional>

namespace KestrelEngine {

/// What every `AudioManager<T>` does whatever its `T`: one audio source behind the player's two switches.
class AudioSwitches {
public:
    /// Holds the music clip.
    Ref<AudioSource> audio;

    /// Both are off until the settings are applied.
    bool MusicEnabled() const { return musicEnabled; }
    bool SFXEnabled() const { return sfxEnabled; }
    void EnableMusic(bool enabled);
    void EnableSFX(bool enabled);

    /// Silence for a while, without changing the player's choices. These two do not nest.
    void Mute();
    void Unmute();

protected:
    ~AudioSwitches() = default;

    void PlayClip(const AudioClip& clip);

private:
    bool musicEnabled = false;
    bool sfxEnabled = false;
    /// What `Unmute` goes back to; set only while muted.
    std::optional<bool> sfxSetting;
};

} // namespace KestrelEngine
