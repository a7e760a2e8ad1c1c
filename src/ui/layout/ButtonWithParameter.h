#pragma once

#include "core/Namespaces.h"
#include "engine/scene/SceneObject.h"

namespace MTR {

/// Passes its own object to a message when clicked, so that many entries can share one handler.
class ButtonWithParameter : public Component {
public:
    template <class Receiver>
    void SetMethod(void (Receiver::*message)(SceneObject&)) {
        Method = [message](SceneObject& target, SceneObject& sender) { target.Send(message, sender); };
    }

    void OnClick() {
        if (Target)
            Method(*Target, Object());
    }

    Ref<SceneObject> Target;

private:
    Action<SceneObject&, SceneObject&> Method;
};

} // namespace MTR
