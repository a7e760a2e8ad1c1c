#pragma once

#include <stdexcept>

namespace Vantor {

/// The game cannot run. The message is one line for the player that names the cause.
class StartupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace Vantor
