#pragma once

#include "core/Namespaces.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace Kestrel::Core {

/// Lets objects outside the scene hear of pause (true) and resume (false).
class ApplicationPauseListener : public Component {
public:
    using ApplicationPauseHandler = Action<bool>;

    void OnAppPause(bool pause) override { applicationPauseEvent(pause); }

    Event<bool> applicationPauseEvent;
};

} // namespace Kestrel::Core
