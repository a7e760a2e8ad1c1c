/*
 * Hands one function to waiting threads and runs it on the calling thread too. `Together` sets the
 * work and a new `round` under the mutex; `Serve` runs it once a round and counts `working` down
 * to 0, which lets `Together` return. One call must end before the next begins, as they share
 * these fields.
 */
#include "engine/render/PaintCrew.h"

#include <utility>

namespace Vantor {

PaintCrew::PaintCrew(unsigned count) {
    threads.reserve(count);
    for (unsigned i = 0; i < count; ++i)
        threads.emplace_back([this](const std::stop_token& stop) { Serve(stop); });
}

PaintCrew::~PaintCrew() {
    for (std::jthread& thread : threads)
        thread.request_stop();
}

void PaintCrew::Together(const std::function<void()>& shared) {
    {
        const std::scoped_lock lock(mutex);
        work = &shared;
        working = unsigned(threads.size());
        ++round;
    }
    wake.notify_all();
    try {
        shared();
    } catch (...) {
        Keep(std::current_exception());
    }
    std::unique_lock lock(mutex);
    // Even after a failure: the crew must be done with `shared` before the caller's frame, which owns it, goes.
    finished.wait(lock, [this] { return working == 0; });
    work = nullptr;
    if (std::exception_ptr failure = std::exchange(failed, nullptr))
        std::rethrow_exception(failure);
}

void PaintCrew::Keep(std::exception_ptr failure) {
    const std::scoped_lock lock(mutex);
    if (!failed)
        failed = std::move(failure);
}

void PaintCrew::Serve(const std::stop_token& stop) {
    std::uint64_t done = 0;
    std::unique_lock lock(mutex);
    // Ends when a stop is asked for and no round is waiting. As `done` begins at 0, a thread that
    // starts late still takes part in round 1.
    while (wake.wait(lock, stop, [&] { return round != done; })) {
        done = round;
        const std::function<void()>* shared = work;
        lock.unlock();
        try {
            (*shared)();
        } catch (...) {
            Keep(std::current_exception());
        }
        lock.lock();
        if (--working == 0)
            finished.notify_one();
    }
}

} // namespace Vantor
