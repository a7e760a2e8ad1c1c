#pragma once

#include "core/audio/AudioManager.h"

namespace MTR {

class MTRGameState;
class Pling;

/// The island's music and sound effects.
class MTRAudioManager : public AudioManager<MTRAudioManager> {
public:
    AudioClip _applause;

    void PlayApplause();
    void PlayLevelUp(const MTRGameState& gameState);
    void PlayPling(const Pling& pling);
};

} // namespace MTR
