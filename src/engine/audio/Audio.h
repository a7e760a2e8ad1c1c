#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/base/Event.h"

namespace Vantor {

class AudioSource;

/// What the game plays, whether or not anything can be heard. The host's speakers listen here, and so can a test:
///
///     Audio::Current().SoundPlayed.Add([&](const AudioClip& clip, float) { heard.push_back(clip.name); });
struct Audio {
    static Audio& Current();

    /// With the volume.
    Event<const AudioClip&, float> SoundPlayed;
    Event<const AudioClip&, float> MusicStarted;
    Event<> MusicStopped;

    /// The source whose music is playing.
    Ref<AudioSource> musicSource;
};

} // namespace Vantor
