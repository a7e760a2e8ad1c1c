/*
 * Announces playback through the shared `Audio`, whose `musicSource` tells which source holds the
 * music.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"

namespace Vantor {

void AudioSource::Play() {
    if (!clip)
        return;
    // Replaces any earlier source, without raising `MusicStopped` for it.
    Audio::Current().musicSource = this;
    Audio::Current().MusicStarted(clip, volume);
}

void AudioSource::Stop() {
    // A source that lost the music must not stop its successor's.
    if (!isPlaying())
        return;
    Audio::Current().musicSource = nullptr;
    Audio::Current().MusicStopped();
}

bool AudioSource::isPlaying() const {
    return Audio::Current().musicSource == this;
}

void AudioSource::PlayOneShot(const AudioClip& sound, float soundVolume) {
    if (sound)
        Audio::Current().SoundPlayed(sound, soundVolume);
}

} // namespace Vantor
