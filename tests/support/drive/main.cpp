#include "app/Game.h"
#include "engine/base/Browser.h"
#include "engine/base/Process.h"
#include "support/drive/Driver.h"
#include "support/drive/Script.h"

#include <csignal>
#include <fcntl.h>
#include <iostream>
#include <unistd.h>

using namespace Vantor;

namespace {

// A signal handler can reach nothing but a global.
int nothingToRead = -1;

/// As the desktop game does, a signal to quit is a normal quit: it ends the input, at once if the driver waits for it.
void QuitOnSignals() {
    nothingToRead = open("/dev/null", O_RDONLY | O_CLOEXEC);
    struct sigaction quit {};
    quit.sa_handler = [](int) { dup2(nothingToRead, STDIN_FILENO); };
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        sigaction(signal, &quit, nullptr);
}

} // namespace

int main() {
    QuitOnSignals();
    bool failed = false;
    Log::MessageReceived().Add([&](LogType type, const std::string& message) {
        if (type >= LogType::Warning)
            std::cerr << (type == LogType::Warning ? "warning: " : "error: ") << message << '\n';
        failed = failed || type == LogType::Exception;
    });
    Browser::InstallOpener([](const std::string& address) { std::cout << "opened " << address << '\n'; });
    try {
        Testing::Driver driver(std::make_shared<VirtualClock>(), MTR::StartGame);
        Testing::RunScript(driver, std::cin, std::cout);
        driver.Host().Quit();
    } catch (const std::exception& failure) {
        std::cerr << "harborview-drive: " << failure.what() << '\n';
        failed = true;
    }
    Process::Reset();
    return failed ? EXIT_FAILURE : EXIT_SUCCESS;
}
