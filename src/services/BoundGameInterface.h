#pragma once

#include "core/interfaces/IGameInterface.h"

namespace KestrelEngine {

/// The game, for services that cannot work without it. Throws `std::logic_error` before the game has bound itself.
IGameInterface& BoundGameInterface();

} // namespace KestrelEngine
