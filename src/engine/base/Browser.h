#pragma once

#include "engine/base/Action.h"

#include <string>

/// Shows an address in the user's browser or mail program.
namespace Vantor::Browser {

/// Only http, https and mailto addresses are opened, and never through a shell. Anything else is refused with a
/// warning, and false returned.
bool Open(const std::string& address);

/// Accepted addresses go to `opener` instead of the desktop; for tests and headless runs.
void InstallOpener(Action<const std::string&> opener);

} // namespace Vantor::Browser
