#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/base/Ref.h"

namespace Vantor {

/// Makes `Audio` heard. The sound card is opened for the first sound; without one there is silence.
class Speakers : public Trackable {
public:
    Speakers();
    ~Speakers() override;

    void SetPaused(bool pause);

private:
    struct Mixer;

    Mixer* Open();
    void PlaySound(const AudioClip& clip, float volume);
    void StartMusic(const AudioClip& clip, float volume);
    void StopMusic();

    std::unique_ptr<Mixer> mixer;
    bool triedToOpen = false;
    bool paused = false;
};

} // namespace Vantor
