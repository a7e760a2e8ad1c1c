#pragma once

#include "core/services/PersistentManager.h"
#include "engine/base/Process.h"
#include "engine/scene/SceneObject.h"

#include <typeinfo>

namespace Kestrel::Core {

/// All of `SingletonComponent` that does not depend on its type.
class SingletonComponentBase : public Component {
public:
    /// An override calls this first, and skips its own set-up when `_isValidNewInstance` is false afterwards.
    void OnCreate() override;
    void OnAppQuit() override;
    void OnRemoved() override;

    /// Removes the component, and its object when that holds nothing else; true in that case.
    static bool DestroyInstanceObject(Component& instance);

    /// Take over from an existing instance instead of being rejected.
    bool _overrideOldInstance = false;

protected:
    /// What is known about one singleton type.
    struct Slot {
        const std::type_info& type;
        bool persistent;
        bool loadAtRuntime;
        bool (*matches)(const SingletonComponentBase&);
        void (*addTo)(SceneObject&);

        Ref<SingletonComponentBase> instance;
        bool applicationIsQuitting = false;
        bool quitWarningShown = false;
    };

    explicit SingletonComponentBase(Slot& slot) : typeSlot(slot) {}

    static SingletonComponentBase* FindOrCreate(Slot& slot);

    bool _isValidNewInstance = true;

private:
    static std::size_t FindInScene(Slot& slot);
    static void LoadPersistentManagers(Slot& slot);
    static void CreateOnDemand(Slot& slot);
    bool TakeOverFrom(SingletonComponentBase& old);

    Slot& typeSlot;
};

/// Base of a component of which the loaded scenes hold one.
template <class T>
class SingletonComponent : public SingletonComponentBase {
public:
    /// Found in the scene or, with a logged error, created. Null once the application has quit and removed it.
    static T* Instance() {
        Slot& slot = Process::State<TypedSlot>();
        SingletonComponentBase* known = slot.instance;
        return static_cast<T*>(known ? known : FindOrCreate(slot));
    }

    /// These two never search or create.
    static bool IsAvailable() { return Process::State<TypedSlot>().instance; }
    static T* InstanceIfAvailable() { return IsAvailable() ? Instance() : nullptr; }

protected:
    SingletonComponent() : SingletonComponentBase(Process::State<TypedSlot>()) {}

private:
    struct TypedSlot : Slot {
        TypedSlot()
            : Slot{typeid(T), PersistentManager::HasAttribute<T>(), PersistentManager::IsLoadAtRuntime<T>(), &Matches,
                   &AddTo} {}
    };

    static bool Matches(const SingletonComponentBase& candidate) { return dynamic_cast<const T*>(&candidate); }

    static void AddTo([[maybe_unused]] SceneObject& object) {
        if constexpr (std::is_default_constructible_v<T>)
            object.AddComponent<T>();
    }
};

} // namespace Kestrel::Core
