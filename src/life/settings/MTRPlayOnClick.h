#pragma once

#include "core/Namespaces.h"
#include "engine/audio/AudioSource.h"

namespace MTR {

/// Plays a sound when its object is tapped. The object needs a collider.
class MTRPlayOnClick : public Component {
public:
    AudioClip SoundFx;

    void OnFirstFrame() override;
    void OnRemoved() override;

    /// Follows the player's setting alone: muting the audio manager does not silence it.
    void OnClickEvent(SceneObject& target);

private:
    Ref<AudioSource> cachedAudio;
};

} // namespace MTR
