/*
 * Lists the kinds of pling, by which IconManager finds a sprite.
 */
#pragma once

#include "core/Namespaces.h"

namespace MTREnums {

enum class PlingType { Cash_Green, Cash_Red, XP, Smiley, Gift, Gold };

} // namespace MTREnums
