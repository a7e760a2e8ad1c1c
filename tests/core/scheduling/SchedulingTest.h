#pragma once

#include "core/scheduling/Scheduler.h"
#include "core/scheduling/Timing.h"
#include "support/EngineTest.h"

#include <utility>

namespace Kestrel::Scheduling {

/// A scene with the game clock and the scheduler, and a diary for routines to write in.
class SchedulingTest : public Testing::EngineTest {
protected:
    SchedulingTest() {
        SceneObject& object = SceneObject::Create("Clock");
        object.AddComponent<Timing>();
        scheduler = object.AddComponent<Scheduler>();
    }

    /// Waits for one thing, then writes its name.
    Routine After(Yield wait, std::string name) {
        co_yield wait;
        diary += name;
    }

    Routine Started(Routine routine) {
        scheduler->StartRoutine(routine);
        return routine;
    }

    std::string Read() { return std::exchange(diary, ""); }

    Ref<Scheduler> scheduler;
    std::string diary;
};

} // namespace Kestrel::Scheduling
