/*
 * Checks how muting combines with the separate switches for effects and music. The fixture gives
 * Band an audio source with a clip and counts what the engine's audio layer reports as played, so
 * the tests judge by what is heard and not by the manager's flags.
 */
#include "core/audio/AudioManager.h"

#include "engine/audio/Audio.h"
#include "support/EngineTest.h"

namespace KestrelEngine {
namespace {

struct Band : AudioManager<Band> {};

class AudioManagerTest : public Testing::EngineTest {
protected:
    AudioManagerTest() {
        band.audio = band.Object().AddComponent<AudioSource>();
        band.audio->clip = AudioClip("music");
        Audio::Current().SoundPlayed.Add([this](const AudioClip&, float) { ++sounds; });
        Audio::Current().MusicStarted.Add([this](const AudioClip&, float) { ++musicStarts; });
    }

    bool EffectsAreHeard() {
        // Cleared on each call, so an earlier effect cannot make a later check pass.
        sounds = 0;
        SoundEffects::Play(AudioClip("hammer"));
        return sounds == 1;
    }

    Band& band = SceneObject::Create("Band").AddComponent<Band>();
    int sounds = 0;
    int musicStarts = 0;
};

TEST_F(AudioManagerTest, UnbalancedMutingNeverLeavesEffectsOff) {
    band.EnableSFX(true);
    band.Unmute();
    EXPECT_TRUE(EffectsAreHeard());
    band.Mute();
    band.Mute();
    EXPECT_FALSE(EffectsAreHeard());
    // One Unmute ends two Mutes: muting is a state, not a count.
    band.Unmute();
    EXPECT_TRUE(EffectsAreHeard());

    band.Mute();
    band.EnableSFX(false);
    band.Unmute();
    // Unmuting brings back the chosen setting, and effects were switched off during the mute.
    EXPECT_FALSE(EffectsAreHeard());
}

TEST_F(AudioManagerTest, MusicStartsOnceAndAgainAfterAMute) {
    band.EnableMusic(true);
    band.EnableMusic(true);
    band.Mute();
    EXPECT_FALSE(band.audio->isPlaying());
    band.Unmute();
    // The repeated EnableMusic adds no start, so the two are the first enabling and the Unmute.
    EXPECT_EQ(musicStarts, 2);
}

} // namespace
} // namespace KestrelEngine
