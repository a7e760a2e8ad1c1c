#pragma once

#include "core/Namespaces.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Event.h"
#include "engine/base/Process.h"

namespace KestrelEngine {

/// How the library and the world engine, which cannot name the game's audio manager, ask it for a sound.
struct SoundEffects {
    /// Silent without an audio manager, or with sound effects off.
    static void Play(const AudioClip& clip) { Process::State<SoundEffects>().Requested(clip); }

    Event<const AudioClip&> Requested;
};

} // namespace KestrelEngine
