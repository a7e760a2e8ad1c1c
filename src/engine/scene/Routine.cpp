/*
 * Wraps a coroutine in a shared handle that its caller advances step by step. Each `Step` resumes
 * the body up to its next yield, which leaves a value in the promise for `Current` to show. The
 * coroutine is destroyed with the last copy of its routine. The waits are yieldables that compare
 * a clock with a fixed end.
 */
#include "engine/scene/Routine.h"

#include "engine/scene/Time.h"

#include <stdexcept>
#include <utility>

namespace Vantor {
namespace {

class TimedWait : public Yieldable {
public:
    // The end is fixed here, not at the first check: made at 10 for 2.5 seconds, it waits while
    // the clock is below 12.5.
    TimedWait(double (*now)(), double seconds) : now(now), end(now() + seconds) {}

    bool KeepWaiting() override { return now() < end; }

private:
    double (*now)();
    double end;
};

} // namespace

struct Routine::Frame {
    explicit Frame(std::coroutine_handle<promise_type> handle) : handle(handle) {}
    Frame(const Frame&) = delete;
    Frame& operator=(const Frame&) = delete;
    ~Frame() { handle.destroy(); }

    std::coroutine_handle<promise_type> handle;
    bool stepping = false;
};

Routine Routine::promise_type::get_return_object() {
    Routine routine;
    routine.frame = std::make_shared<Frame>(std::coroutine_handle<promise_type>::from_promise(*this));
    return routine;
}

std::suspend_always Routine::promise_type::yield_value(Yield value) {
    const auto* object = std::get_if<std::shared_ptr<Yieldable>>(&value);
    const auto* child = std::get_if<Routine>(&value);
    // A null wait or an empty routine counts as a wait for the next frame.
    const bool isNothing = (object && !*object) || (child && !*child);
    current = isNothing ? Yield(NextFrame) : std::move(value);
    return {};
}

bool Routine::Step() const {
    if (IsDone())
        return false;
    if (frame->stepping)
        throw std::logic_error("A routine was stepped from inside its own step.");

    // The step may drop every other copy of the routine, this one included.
    const std::shared_ptr<Frame> running = frame;
    running->stepping = true;
    running->handle.resume();
    running->stepping = false;
    // Taken out of the promise, so that a failure is thrown only once.
    if (const auto failure = std::exchange(running->handle.promise().failure, nullptr))
        std::rethrow_exception(failure);
    return !running->handle.done();
}

const Yield& Routine::Current() const {
    static const Yield nothing;
    return frame ? frame->handle.promise().current : nothing;
}

bool Routine::IsDone() const {
    // `done()` may be asked only of a suspended coroutine, so `stepping` is checked first; a
    // routine in mid-step is not done.
    return !frame || (!frame->stepping && frame->handle.done());
}

bool Routine::IsStepping() const {
    return frame && frame->stepping;
}

std::shared_ptr<Yieldable> WaitForSeconds(double seconds) {
    return std::make_shared<TimedWait>(&Time::Now, seconds);
}

std::shared_ptr<Yieldable> WaitForSecondsRealtime(double seconds) {
    return std::make_shared<TimedWait>(&Time::Real, seconds);
}

} // namespace Vantor
