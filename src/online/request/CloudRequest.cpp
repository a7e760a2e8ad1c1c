#include "online/request/CloudRequest.h"

#include "engine/base/Log.h"
#include "engine/base/TypeName.h"
#include "online/request/CloudRequestRunner.h"

#include <stdexcept>

namespace Kestrel::Cloud {

void CloudRequestBase::Run(std::shared_ptr<CloudRequestBase> promise, Routine routine) {
    CloudRequestRunner::StartRoutine(Drive(std::move(promise), std::move(routine)));
}

void CloudRequestBase::ThrowUnlessDone(const char* complaint) const {
    if (!done)
        throw std::logic_error(FullTypeName(typeid(*this)) + complaint);
}

Routine CloudRequestBase::Drive(std::shared_ptr<CloudRequestBase> promise, Routine routine) {
    while (promise->Advance(routine))
        co_yield routine.Current();
    promise->done = true;
}

bool CloudRequestBase::Advance(const Routine& routine) {
    try {
        if (!routine.Step())
            return false;
        YieldReturn* value = YieldedAs<YieldReturn>(routine.Current()).get();
        if (value && !Accept(*value))
            throw std::logic_error("Type missmatch! Routine returned a wrong value " + FullTypeName(typeid(*value)) +
                                   " to " + FullTypeName(typeid(*this)) + "!");
        return !value;
    } catch (const std::exception& fault) {
        // An error and not an exception in the log: nothing that a server sends may end the game.
        Log::Error(std::string("An online request failed: ") + fault.what());
        AcceptFault();
        return false;
    }
}

} // namespace Kestrel::Cloud
