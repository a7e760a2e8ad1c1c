#include "engine/base/Process.h"

#include <vector>

namespace Vantor {
namespace {

std::vector<void (*)()>& Destructors() {
    static std::vector<void (*)()> destructors;
    return destructors;
}

} // namespace

void Process::AtReset(void (*destroy)()) {
    Destructors().push_back(destroy);
}

void Process::Reset() {
    // A destructor may touch state that is gone already and so bring it back; the loop gets that too.
    while (!Destructors().empty()) {
        const auto destroy = Destructors().back();
        Destructors().pop_back();
        destroy();
    }
}

} // namespace Vantor
