#pragma once

#include "engine/base/Clock.h"
#include "engine/base/Log.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Testing {

/// A folder of its own under the system's temporary directory, deleted with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

/// A fresh engine on a virtual clock with an empty scene. An error or exception in the log fails the test unless the
/// test claims it with `TakeLogged`. It has the real assets, a fixed seed, and "data", "cache" and "config" in
/// `folder`.
class EngineTest : public ::testing::Test {
protected:
    static constexpr double FrameSeconds = 1.0 / 60;

    EngineTest();
    ~EngineTest() override;

    void RunFrames(int count = 1);
    void RunSeconds(double seconds);
    /// Waits, without running a frame, until no web request is pending.
    void FinishRequests();

    /// Quits normally and starts an empty engine again, on the same clock and folder.
    void RestartProcess();
    /// Sets up an empty engine after `Process::Reset`.
    void StartProcess();

    /// Removes the log lines that contain `text` and says how many there were.
    int TakeLogged(const std::string& text);
    /// Removes the errors and exceptions logged so far and gives their texts: for a test that tells its cases apart.
    std::vector<std::string> TakeFaults();

    /// Each frame begins with `FinishRequests`. Turn it off to play on while a server hangs.
    bool awaitsRequests = true;
    /// What the game asked the browser to show.
    std::vector<std::string> openedAddresses;
    TemporaryFolder folder;
    std::shared_ptr<Vantor::VirtualClock> clock = std::make_shared<Vantor::VirtualClock>();

private:
    struct Line {
        Vantor::LogType type;
        std::string text;
    };

    std::vector<Line> lines;
};

} // namespace Testing
