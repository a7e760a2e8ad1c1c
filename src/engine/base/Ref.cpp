/*
 * Throws for Ref, which keeps <stdexcept> out of the header.
 */
#include "engine/base/Ref.h"

#include <stdexcept>

namespace Vantor {

void ThrowNullReference() {
    throw std::logic_error("A reference to a missing or removed object was used.");
}

} // namespace Vantor
