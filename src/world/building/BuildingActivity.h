#pragma once

namespace KestrelEngine {

/// What happened to a building, in the order of the analytics event's `BuildingAction::Actions`.
enum class BuildingActivity { Construction, Upgrade, Destroy, Activate };

} // namespace KestrelEngine
