/*
 * Plays through SDL_mixer what `Audio` announces. The constructor subscribes to its events and
 * picks up music that was already set; the handlers open the device when first needed and do
 * nothing if that failed. Sounds are loaded once and kept by name, while one piece of music is
 * held at a time. The `Mixer` owns what was loaded and exists only after the device has opened.
 */
#include "engine/host/Speakers.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/base/Resources.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <filesystem>
#include <map>
#include <utility>

namespace Vantor {
namespace {

constexpr int SampleRate = 44100;
constexpr int BufferSamples = 1024;
constexpr int Voices = 16;
constexpr int Forever = -1;
constexpr int AllVoices = -1;

template <class Loaded>
Loaded* Load(const AudioClip& clip, Loaded* (*load)(const char*)) {
    const std::optional<std::string> file = Resources::Find("sounds/" + clip.name + ".ogg");
    Loaded* loaded = file ? load(file->c_str()) : nullptr;
    if (!loaded)
        Log::Warning("Cannot read the sound " + clip.name);
    return loaded;
}

int ToMixerVolume(float volume) {
    // 0.5 gives 64 of SDL_mixer's 128, and values outside 0 to 1 are clamped.
    return int(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME);
}

} // namespace

struct Speakers::Mixer {
    // Music and sounds are freed while the device is still open, as SDL_mixer requires, and the
    // library is shut down last.
    ~Mixer() {
        Mix_FreeMusic(music);
        for (const auto& [name, sound] : sounds)
            Mix_FreeChunk(sound);
        Mix_CloseAudio();
        Mix_Quit();
    }

    Mix_Music* music = nullptr;
    std::map<std::string, Mix_Chunk*> sounds; // null for one that could not be read
};

Speakers::Speakers() {
    Audio::Current().SoundPlayed.Add(this, &Speakers::PlaySound);
    Audio::Current().MusicStarted.Add(this, &Speakers::StartMusic);
    Audio::Current().MusicStopped.Add(this, &Speakers::StopMusic);
    if (const AudioSource* source = Audio::Current().musicSource)
        StartMusic(source->clip, source->volume);
}

Speakers::~Speakers() = default;

Speakers::Mixer* Speakers::Open() {
    // One attempt is made. Later calls return its result, null after a failure, so the "No sound"
    // line is logged once.
    if (std::exchange(triedToOpen, true))
        return mixer.get();
    // Without a card only a sound server can help, and trying ALSA would fill the terminal with its complaints.
    if (std::error_code ignored; !std::filesystem::exists("/dev/snd", ignored))
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "pulseaudio");
    if (Mix_OpenAudio(SampleRate, MIX_DEFAULT_FORMAT, MIX_DEFAULT_CHANNELS, BufferSamples) != 0) {
        Log::Info(std::string("No sound: ") + SDL_GetError());
        return nullptr;
    }
    Mix_AllocateChannels(Voices);
    mixer = std::make_unique<Mixer>();
    return mixer.get();
}

void Speakers::PlaySound(const AudioClip& clip, float volume) {
    // With no free voice the sound is dropped. The check also keeps -1 from `Mix_Volume`, which
    // would take it for all voices.
    const int voice = Open() ? Mix_GroupAvailable(AllVoices) : -1;
    if (voice < 0)
        return;
    const auto [entry, isNew] = mixer->sounds.try_emplace(clip.name);
    // A failed load leaves null under the name, so the file is not tried again or warned of at
    // each play; SDL_mixer refuses to play null.
    if (isNew)
        entry->second = Load(clip, Mix_LoadWAV);
    // A voice keeps the volume of its last sound, so it is set for each one.
    Mix_Volume(voice, ToMixerVolume(volume));
    Mix_PlayChannel(voice, entry->second, 0);
}

void Speakers::StartMusic(const AudioClip& clip, float volume) {
    if (!Open())
        return;
    // The old piece goes first, so if the new one cannot be read there is silence.
    StopMusic();
    mixer->music = Load(clip, Mix_LoadMUS);
    Mix_VolumeMusic(ToMixerVolume(volume));
    Mix_PlayMusic(mixer->music, Forever);
}

void Speakers::StopMusic() {
    // Freeing also halts the music, and leaving null behind keeps the destructor from freeing it
    // twice.
    if (mixer)
        Mix_FreeMusic(std::exchange(mixer->music, nullptr));
}

void Speakers::SetPaused(bool pause) {
    if (std::exchange(paused, pause) == pause || !mixer)
        return;
    if (pause) {
        Mix_PauseMusic();
        // Short sounds are cut off for good, while the music goes on from where it paused.
        Mix_HaltChannel(AllVoices);
    } else {
        Mix_ResumeMusic();
    }
}

} // namespace Vantor
