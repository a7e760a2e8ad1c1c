#pragma once

#include <condition_variable>
#include <cstdint>
#include <exception>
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
    /// must share the work out itself. Should any of them throw, the first failure is rethrown here once all have
    /// finished, and the crew is ready for the next call.
    void Together(const std::function<void()>& shared);

private:
    void Serve(const std::stop_token& stop);
    /// Keeps the first failure of a call.
    void Keep(std::exception_ptr failure);

    std::mutex mutex;
    std::condition_variable_any wake;
    std::condition_variable finished;
    const std::function<void()>* work = nullptr;
    std::uint64_t round = 0;
    unsigned working = 0;
    std::exception_ptr failed;
    // Last, so that the threads are joined before what they use goes.
    std::vector<std::jthread> threads;
};

} // namespace Vantor
