#pragma once

#include "core/Namespaces.h"
#include "engine/scene/Component.h"

namespace MTR {

/// Runs actions later, as engine routines of a component. An action is registered once, whatever the component:
/// registering it again warns, and whichever routine wakes first runs it.
class ActionInvoker {
public:
    static void InvokeNextFrame(Component& component, const Action<>& action);
    static void Invoke(Component& component, const Action<>& action, float time, bool realtime);
    static void InvokeRepeating(Component& component, const Action<>& action, float time, float repeatRate,
                                bool realtime);
    static bool IsInvoking(const Component& component, const Action<>& action);
    static void CancelInvoke(Component& component, const Action<>& action);
};

} // namespace MTR
