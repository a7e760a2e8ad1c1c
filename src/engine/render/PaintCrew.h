#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace Vantor {

/// Threads that wait between frames rather than being started for each: they share one piece of work with the
/// thread that asks, and are joined when the crew goes.
class PaintCrew {
public:
    /// Threads besides the one that calls `Together`.
    explicit PaintCrew(unsigned count);
    ~PaintCrew();
    PaintCrew(const PaintCrew&) = delete;
    PaintCrew& operator=(const PaintCrew&) = delete;

    /// Runs `shared` on each of the crew and on the caller at once, and returns when all of them have finished it. It
    /// must share the work out itself, and must not throw.
    void Together(const std::function<void()>& shared);

private:
    void Serve(const std::stop_token& stop);

    std::mutex mutex;
    std::condition_variable_any wake;
    std::condition_variable finished;
    const std::function<void()>* work = nullptr;
    std::uint64_t round = 0;
    unsigned working = 0;
    // Last, so that the threads are joined before what they use goes.
    std::vector<std::jthread> threads;
};

} // namespace Vantor
