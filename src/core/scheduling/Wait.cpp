#include "core/scheduling/Wait.h"

#include "core/scheduling/Timing.h"

namespace KestrelEngine::Wait {

Routine Milliseconds(double amount) {
    return Seconds(amount / 1000);
}

Routine Seconds(double amount) {
    co_yield Timing::time() + amount;
}

Routine Minutes(double amount) {
    return Seconds(amount * 60);
}

Routine Hours(double amount) {
    return Minutes(amount * 60);
}

Routine Days(double amount) {
    return Seconds(amount * 60 * 60 * 24);
}

Routine Frame() {
    co_yield NextFrame;
}

Routine Frames(int count) {
    for (int i = 0; i < count; ++i)
        co_yield Frame();
}

Routine UntilTrue(std::function<bool()> isDone, double intervals) {
    while (!isDone())
        co_yield Timing::time() + intervals;
}

std::function<bool()> UntilTrue(std::function<bool()> isDone) {
    return isDone;
}

Routine VantorUntilTrue(std::function<bool()> isDone) {
    while (!isDone())
        co_yield NextFrame;
}

} // namespace KestrelEngine::Wait
