/*
 * Looks the game up anew on each call and throws when none is bound, so callers need no null
 * check.
 */
#include "services/BoundGameInterface.h"

#include "core/services/ServiceLocator.h"

namespace KestrelEngine {

IGameInterface& BoundGameInterface() {
    if (IGameInterface* game = ServiceLocator::Find<IGameInterface>())
        return *game;
    throw std::logic_error("The game interface is needed before it has been bound.");
}

} // namespace KestrelEngine
