#include "app/Game.h"
#include "engine/base/Browser.h"
#include "engine/base/Process.h"
#include "support/drive/Driver.h"
#include "support/drive/Script.h"

#include <iostream>

using namespace Vantor;

int main() {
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
