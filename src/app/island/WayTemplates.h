#pragma once

#include "core/Namespaces.h"
#include "engine/scene/Template.h"

namespace MTR {

/// The templates of the catalogue's ways and crossings, and of the river's fixed bridge.
struct WayTemplates {
    /// Made at first use. Throws a `StartupError` that names the way at fault.
    static const WayTemplates& Get();

    /// What the player draws: road, walkway, river and rail.
    std::vector<Template> plain;
    std::vector<Template> crossings;
    Template fixedBridge;
};

} // namespace MTR
