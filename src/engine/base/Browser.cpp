/*
 * Checks an address and passes it to the installed opener, which is SDL's unless replaced.
 */
#include "engine/base/Browser.h"

#include "engine/base/Log.h"
#include "engine/base/Process.h"
#include "engine/base/Regex.h"

#include <SDL_error.h>
#include <SDL_misc.h>

namespace Vantor::Browser {
namespace {

void OpenOnDesktop(const std::string& address) {
    // SDL passes the address to xdg-open as a single argument.
    if (SDL_OpenURL(address.c_str()) != 0)
        Log::Warning(std::string("Cannot open the browser: ") + SDL_GetError());
}

struct InstalledOpener {
    Action<const std::string&> open = OpenOnDesktop;
};

} // namespace

bool Open(const std::string& address) {
    if (!Regex(R"((?i)\A(https?://[^/\s\p{Cc}]|mailto:)\P{Cc}*\z)").IsMatch(address)) {
        Log::Warning("Not opening an address that is not http, https or mailto");
        return false;
    }
    Process::State<InstalledOpener>().open(address);
    // Means handed over, not shown: a failing desktop opener only logs.
    return true;
}

void InstallOpener(Action<const std::string&> opener) {
    Process::State<InstalledOpener>().open = std::move(opener);
}

} // namespace Vantor::Browser
