#include "core/services/ServiceLocator.h"

#include "engine/base/Log.h"
#include "engine/base/Process.h"
#include "engine/base/TypeName.h"

namespace Kestrel::Core {

ServiceLocator& ServiceLocator::Instance() {
    return Process::State<ServiceLocator>();
}

bool ServiceLocator::CheckForHiddenNull(const Binding& binding) {
    return !binding.service || (binding.lifeline && !*binding.lifeline);
}

void ServiceLocator::Bind(const std::type_info& type, Binding binding) {
    if (!binding.service) {
        Log::Error("Trying to bind null object to " + FullTypeName(type) + "!");
        return;
    }
    if (const auto existing = _services.find(type); existing != _services.end()) {
        if (!CheckForHiddenNull(existing->second)) {
            Log::Error("Interface " + FullTypeName(type) + " already registored with service locator!");
            return;
        }
        Log::Warning("Removing (hidden) 'null' VantorEngine.Object " + ClassName(type) + " from service registory");
    }
    _services.insert_or_assign(type, std::move(binding));
}

void* ServiceLocator::Lookup(const std::type_info& type) {
    const auto entry = _services.find(type);
    if (entry == _services.end()) {
        Log::Warning("Could not find Service of type \"" + FullTypeName(type) + "\", returning default.");
        return nullptr;
    }
    if (!CheckForHiddenNull(entry->second))
        return entry->second.service;
    _services.erase(entry);
    return nullptr;
}

void ServiceLocator::Unbind(const std::type_info& type) {
    if (_services.erase(type) == 0)
        Log::Warning("Interface " + FullTypeName(type) + " was not registered with service locator!");
}

} // namespace Kestrel::Core
