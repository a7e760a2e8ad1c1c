#pragma once

/// Puts the device services where the game expects them.
namespace MTR::ServiceSetup {

/// Tells the library how to reach the device. Once, before the first scene.
void BindPlatform();

/// For the scene "PersistentManagers": the error reporter, the timers and the service registrar.
void AddPersistentServices();

/// For the island: local notifications, the come-back reminders, the rating trigger and the store.
void AddIslandServices();

} // namespace MTR::ServiceSetup
