/*
 * Gives a test an engine that it can start, step and restart within one operating-system process.
 * StartProcess installs the clock, seed, folders and listeners, the frame loop moves the virtual
 * clock, and log lines gather until a test takes them or the destructor reports them. Clock,
 * folder and log lines belong to the fixture, so they outlast a restart.
 */
#include "support/EngineTest.h"

#include "engine/base/Browser.h"
#include "engine/base/Directories.h"
#include "engine/base/Process.h"
#include "engine/base/Random.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/Application.h"
#include "engine/scene/Stage.h"

#include <cstdlib>

using namespace Vantor;

namespace Testing {

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "harborview-XXXXXX";
    // mkdtemp writes the final name over the X's, which is why the pattern is a mutable string.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("Cannot create " + pattern);
    path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // Takes an error code, because an exception must not leave a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

EngineTest::EngineTest() {
    Process::Reset();
    StartProcess();
}

EngineTest::~EngineTest() {
    Stage::Current().RemoveAll();
    Process::Reset();
    // Checked last, so that errors logged while the scene is torn down count too.
    for (const Line& line : lines)
        if (line.type >= LogType::Error)
            ADD_FAILURE() << "Logged: " << line.text;
}

void EngineTest::StartProcess() {
    Clock::Install(clock);
    Random::Seed(1);
    Directories::Install({.data = folder.Path() / "data",
                          .cache = folder.Path() / "cache",
                          .config = folder.Path() / "config",
                          .assets = HARBORVIEW_SOURCE_DIR "/assets"});
    Browser::InstallOpener([this](const std::string& address) { openedAddresses.push_back(address); });
    Log::MessageReceived().Add([this](LogType type, const std::string& text) { lines.push_back({type, text}); });
    Stage::Current().RunFrame();
}

void EngineTest::RestartProcess() {
    Application::Shutdown();
    Process::Reset();
    StartProcess();
}

void EngineTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        // Replies are handled before the clock moves, so the coming frame already sees them.
        WebRequest::Poll();
        if (awaitsRequests)
            FinishRequests();
        clock->Advance(FrameSeconds);
        Stage::Current().RunFrame();
    }
}

void EngineTest::RunSeconds(double seconds) {
    // Rounds to whole frames: 0.5 seconds are 30, while 0.005 are none.
    RunFrames(int(std::lround(seconds / FrameSeconds)));
}

void EngineTest::FinishRequests() {
    // Looks again after each poll, so a request started by a reply is awaited too.
    while (WebRequest::HasPending())
        WebRequest::Poll(FrameSeconds);
}

int EngineTest::TakeLogged(const std::string& text) {
    // Matches a substring at any log level, not just errors.
    return int(std::erase_if(lines, [&](const Line& line) { return line.text.find(text) != std::string::npos; }));
}

std::vector<std::string> EngineTest::TakeFaults() {
    std::vector<std::string> faults;
    std::erase_if(lines, [&](const Line& line) {
        if (line.type < LogType::Error)
            return false;
        faults.push_back(line.text);
        return true;
    });
    return faults;
}

} // namespace Testing
