#include "engine/render/PaintCrew.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>

namespace Vantor {
namespace {

constexpr unsigned Helpers = 3;

/// Every share counts itself once it is done, unless it is one of those told to fail.
void RunFailing(PaintCrew& crew, std::atomic<unsigned>& finished, bool callerFails, bool helpersFail) {
    const auto caller = std::this_thread::get_id();
    crew.Together([&, caller] {
        const bool isCaller = std::this_thread::get_id() == caller;
        if (isCaller && callerFails)
            throw std::runtime_error("caller");
        // Slow enough that a crew which let the caller go early would still be at work.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        if (!isCaller && helpersFail)
            throw std::runtime_error("helper");
        ++finished;
    });
}

TEST(PaintCrewTest, AFailedShareIsPassedOnOnceEveryShareHasEndedAndTheCrewWorksOn) {
    struct Case {
        bool callerFails, helpersFail;
        const char* passedOn;
        unsigned finished;
    };
    for (const Case& test :
         {Case{true, false, "caller", Helpers}, Case{false, true, "helper", 1}, Case{true, true, "", 0}}) {
        SCOPED_TRACE(std::string("caller fails: ") + (test.callerFails ? "yes" : "no") +
                     ", helpers fail: " + (test.helpersFail ? "yes" : "no"));
        PaintCrew crew(Helpers);
        std::atomic<unsigned> finished = 0;
        try {
            RunFailing(crew, finished, test.callerFails, test.helpersFail);
            ADD_FAILURE() << "nothing was passed on";
        } catch (const std::runtime_error& failure) {
            // Several failed shares pass on one of them.
            if (*test.passedOn) {
                EXPECT_STREQ(failure.what(), test.passedOn);
            }
        }
        EXPECT_EQ(finished, test.finished) << "every share had ended";

        std::atomic<unsigned> next = 0;
        crew.Together([&] { ++next; });
        EXPECT_EQ(next, Helpers + 1) << "the next frame is shared as before";
    }
}

} // namespace
} // namespace Vantor
