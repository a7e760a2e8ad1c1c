/*
 * Gathers the audio events in one string to check that music stops when the object of the source
 * playing it is destroyed, and goes on when another source's object is.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

namespace Vantor {
namespace {

using AudioSourceTest = Testing::EngineTest;

TEST_F(AudioSourceTest, TheMusicEndsWithItsOwnSourceOnly) {
    std::string heard;
    Audio::Current().MusicStarted.Add([&](const AudioClip& clip, float) { heard += clip.name + " "; });
    Audio::Current().SoundPlayed.Add([&](const AudioClip& clip, float) { heard += clip.name + " "; });
    Audio::Current().MusicStopped.Add([&] { heard += "silence"; });
    auto& music = SceneObject::Create("Music").AddComponent<AudioSource>();
    auto& horn = SceneObject::Create("Boat").AddComponent<AudioSource>();

    music.clip = AudioClip("theme");
    music.Play();
    horn.PlayOneShot(AudioClip("horn"));
    // A null clip is accepted and raises no event, which is why "horn" appears only once in the
    // expected text.
    horn.PlayOneShot(nullptr);
    horn.Object().Destroy();
    RunFrames();
    EXPECT_TRUE(music.isPlaying());

    music.Object().Destroy();
    RunFrames();
    EXPECT_EQ(heard, "theme horn silence");
}

} // namespace
} // namespace Vantor
