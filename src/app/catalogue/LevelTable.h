#pragma once

#include "city/state/LevelDefinition.h"

namespace Vantor {
class Json;
}

namespace MTR {

/// assets/levels.json: how a new city starts, and its levels.
struct LevelTable {
    /// Throws `StartupError`.
    static LevelTable Parse(const Json& file);

    Currencies InitialBalance;
    int BaseHappiness = 0;
    int BasePower = 0;
    std::vector<LevelDefinition> Levels;
};

} // namespace MTR
