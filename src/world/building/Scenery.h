#pragma once

#include "world/building/Building.h"

namespace KestrelEngine {

/// A building that is finished from the start, such as a rock.
class Scenery : public Building {
public:
    void OnCreate() override {
        Building::OnCreate();
        SetState(BuildingState::Normal);
    }
};

} // namespace KestrelEngine
