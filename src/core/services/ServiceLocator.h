#pragma once

#include "core/Namespaces.h"
#include "engine/base/Ref.h"

#include <map>
#include <typeindex>

namespace Kestrel::Core {

/// Finds the services that cross subsystem borders by their interface or class. The first binding of a type wins.
class ServiceLocator {
public:
    static ServiceLocator& Instance();

    /// Binds an object that the locator keeps alive.
    template <class T>
    static void RegistorServiceObject(std::type_identity_t<std::shared_ptr<T>> service) {
        Instance().Bind(typeid(T), {service.get(), service, nullptr});
    }

    /// Binds an object that lives elsewhere, such as a component. The binding lapses when the object goes.
    template <class T, std::derived_from<Trackable> Service>
    static void RegistorServiceObject(Service* service) {
        Instance().Bind(typeid(T), {static_cast<T*>(service), nullptr, service ? service->GetLifeline() : nullptr});
    }

    /// Null, with a warning, when nothing is bound.
    template <class T>
    static T* Find() {
        return static_cast<T*>(Instance().Lookup(typeid(T)));
    }

    template <class T>
    static void UnregisterServiceObject() {
        Instance().Unbind(typeid(T));
    }

private:
    struct Binding {
        void* service;
        std::shared_ptr<void> owned;
        Lifeline lifeline;
    };

    static bool CheckForHiddenNull(const Binding& binding);

    void Bind(const std::type_info& type, Binding binding);
    void* Lookup(const std::type_info& type);
    void Unbind(const std::type_info& type);

    std::map<std::type_index, Binding> _services;
};

} // namespace Kestrel::Core
