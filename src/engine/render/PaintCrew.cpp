#include "engine/render/PaintCrew.h"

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
    shared();
    std::unique_lock lock(mutex);
    finished.wait(lock, [this] { return working == 0; });
    work = nullptr;
}

void PaintCrew::Serve(const std::stop_token& stop) {
    std::uint64_t done = 0;
    std::unique_lock lock(mutex);
    while (wake.wait(lock, stop, [&] { return round != done; })) {
        done = round;
        const std::function<void()>* shared = work;
        lock.unlock();
        (*shared)();
        lock.lock();
        if (--working == 0)
            finished.notify_one();
    }
}

} // namespace Vantor
