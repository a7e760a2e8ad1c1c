/*
 * Tells the kinds of speech balloon apart; the ordinary and the Christmas gift balloon share Gift.
 */
#pragma once

#include "core/Namespaces.h"

namespace MTREnums {

enum class SpeechBaloonType {
    Gift,
    Smile,
    Walk,
    Boat,
    Car,
    Upgrade,
    Community,
    Residential,
    Unemployed,
    FiredepartmentWanted,
    HospitalWanted,
    PoliceWanted,
    Education,
    Cash,
    XP,
    GoldSale,
    CashSale,
    ExpansionsSale,
};

} // namespace MTREnums
