#pragma once

#include "core/Namespaces.h"
#include "engine/scene/Component.h"

namespace MTR {

/// Binds the services that last for the whole run: the scheduler, the message bus and the rating manager.
class ServiceLocatorRegisterer : public Component {
public:
    void OnCreate() override;
    void OnFirstFrame() override;
};

} // namespace MTR
