#pragma once

#include "core/services/Singleton.h"
#include "core/state/PersistentState.h"

namespace KestrelEngine {

/// A plain singleton whose state is kept in a storage tree.
template <class T>
class StatefulSingleton : public Singleton<T>, public PersistentState {
public:
    static T& Instance() {
        // The key and lifecycle are the subclass's to give, so a base constructor cannot do the loading.
        T& instance = Singleton<T>::Instance();
        static_cast<StatefulSingleton&>(instance).LoadState();
        return instance;
    }
};

} // namespace KestrelEngine
