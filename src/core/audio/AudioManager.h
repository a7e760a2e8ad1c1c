#pragma once

#include "core/achievements/AchievementDefinition.h"
#include "core/audio/AudioSwitches.h"
#include "core/audio/SoundEffects.h"
#include "core/services/SingletonComponent.h"

namespace KestrelEngine {

/// Base of the game's audio manager. It also plays whatever is asked of `SoundEffects`.
template <class T>
class AudioManager : public SingletonComponent<T>, public AudioSwitches {
public:
    void OnCreate() override {
        SingletonComponent<T>::OnCreate();
        if (this->_isValidNewInstance)
            Process::State<SoundEffects>().Requested.Add(this, &AudioManager::PlayClip);
    }

    // The building classes belong to a layer above this one.
    void PlayConstruct(const auto& building) { PlayClip(building.constructionSound); }
    void PlayDemolish(const auto& building) { PlayClip(building.demolishSound); }
    void PlaySpeedup(const auto& building) { PlayClip(building.speedUpSound); }
    void PlayUpgrade(const auto& building) { PlayClip(building.upgradeSound); }

    void PlayAchievementCompleted(const AchievementDefinition& definition) {
        PlayClip(definition.AchievementCompletedSound);
    }
};

} // namespace KestrelEngine
