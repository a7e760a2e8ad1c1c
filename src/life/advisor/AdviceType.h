/*
 * Names the seven kinds of advice that the city advisor chooses between.
 */
#pragma once

#include "core/Namespaces.h"

namespace MTREnums {

enum class AdviceType {
    GeneratePower,
    BuildDecorations,
    BuyLand,
    CreateJobs,
    BuildHouses,
    AttractPeople,
    ContinueBuilding
};

} // namespace MTREnums
