#pragma once

#include "core/Namespaces.h"
#include "engine/scene/Component.h"

namespace MTR {

/// Nudges the rating manager at a fixed interval.
class RequestRatingTriggerer : public Component {
public:
    void OnFirstFrame() override;
    void OnRemoved() override { CancelInvoke(); }

    void TryRate();

    /// Seconds.
    int invokeInterval = 30;
};

} // namespace MTR
