#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace Vantor {

/// Plays its clip as the music, round and round, and other clips once each over it. There is one music at a time.
class AudioSource : public Component {
public:
    /// From the beginning. Nothing without a clip.
    void Play();
    void Stop();
    bool isPlaying() const;

    /// Nothing for none.
    void PlayOneShot(const AudioClip& sound, float soundVolume = 1);

    void OnDeactivate() override { Stop(); }

    AudioClip clip;
    /// Of the music, from 0 to 1; read by `Play`.
    float volume = 1;
};

} // namespace Vantor
