#pragma once

#include "core/Namespaces.h"

namespace MTR {

class SystemUIVisibilityUtil {
public:
    /// Asks the platform to hide its system bars. A failure is logged.
    static void FixSystemUIVisibility();
};

} // namespace MTR
