#pragma once

#include "core/services/SingletonComponent.h"
#include "core/state/PersistentState.h"

namespace KestrelEngine {

/// A scene singleton whose state is kept in a storage tree.
template <class T>
class AbstractState : public SingletonComponent<T>, public PersistentState {
public:
    void OnCreate() override {
        SingletonComponent<T>::OnCreate();
        LoadState();
    }

    void OnRemoved() override {
        SingletonComponent<T>::OnRemoved();
        ValueChangedEvent.Clear();
        StopSyncing();
    }
};

} // namespace KestrelEngine
