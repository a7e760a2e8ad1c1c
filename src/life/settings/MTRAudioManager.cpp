/*
 * Plays single clips through the inherited PlayClip: applause from its own field, the others from
 * the object passed in.
 */
#include "life/settings/MTRAudioManager.h"

#include "city/state/MTRGameState.h"
#include "life/plings/Pling.h"

namespace MTR {

void MTRAudioManager::PlayApplause() {
    PlayClip(_applause);
}

void MTRAudioManager::PlayLevelUp(const MTRGameState& gameState) {
    PlayClip(gameState.LevelUpSound);
}

void MTRAudioManager::PlayPling(const Pling& pling) {
    PlayClip(pling.PlingSound);
}

} // namespace MTR
