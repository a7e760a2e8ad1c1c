#pragma once

#include "core/Namespaces.h"
#include "engine/scene/Routine.h"

#include <functional>

/// Ready-made children for `Scheduler` routines. Amounts are game time, counted from the first step.
namespace KestrelEngine::Wait {

Routine Milliseconds(double amount);
Routine Seconds(double amount);
Routine Minutes(double amount);
Routine Hours(double amount);
Routine Days(double amount);
Routine Frame();
Routine Frames(int count);

/// Asks at once, and then every `intervals` game seconds.
Routine UntilTrue(std::function<bool()> isDone, double intervals);
std::function<bool()> UntilTrue(std::function<bool()> isDone);
/// Asks every frame; for engine routines.
Routine VantorUntilTrue(std::function<bool()> isDone);

} // namespace KestrelEngine::Wait
