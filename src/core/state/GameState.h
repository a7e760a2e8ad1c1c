#pragma once

#include "core/services/SingletonComponent.h"
#include "core/state/GameStateValues.h"

namespace KestrelEngine {

/// Base of the city's persistent state: the values of `GameStateValues` as a scene singleton that counts played time.
template <class T>
class GameState : public SingletonComponent<T>, public GameStateValues {
public:
    void OnCreate() override {
        SingletonComponent<T>::OnCreate();
        if (this->_isValidNewInstance)
            EnsureLoaded();
    }

    void OnFirstFrame() override { StartCountingPlayedTime(*this); }

    void OnRemoved() override {
        SingletonComponent<T>::OnRemoved();
        ValueChanged.Clear();
    }
};

} // namespace KestrelEngine
