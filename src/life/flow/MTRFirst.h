#pragma once

#include "core/Namespaces.h"
#include "engine/scene/Component.h"

namespace MTR {

/// What the process needs before the island: number format, persistent managers and up-to-date storage keys.
class MTRFirst : public Component {
public:
    void OnCreate() override;
    void OnFirstFrame() override { ManageMigrations(); }

    static void ManageMigrations();
};

} // namespace MTR
