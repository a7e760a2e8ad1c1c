#include "core/scheduling/tasks/CoYield.h"

#include "engine/base/Log.h"
#include "engine/net/WebRequest.h"

#include <stdexcept>

namespace Kestrel::Scheduling {
namespace {

[[noreturn]] void Fail(const char* message) {
    Log::Error(message);
    throw std::logic_error(message);
}

} // namespace

YieldStatement CoYield::On(std::shared_ptr<Yieldable> object) {
    const YieldType type = dynamic_cast<WebRequest*>(object.get()) ? YieldType::Web : YieldType::VantorYield;
    return std::make_shared<CoYield>(std::move(object), type);
}

YieldStatement CoYield::On(double time) {
    return std::make_shared<CoYield>(time, YieldType::KestrelYield);
}

YieldStatement CoYield::On(float seconds) {
    return On(WaitForSeconds(seconds));
}

YieldStatement CoYield::On(Routine routine) {
    return std::make_shared<CoYield>(std::move(routine), YieldType::Enumerator);
}

YieldStatement CoYield::NextFrame() {
    return std::make_shared<CoYield>();
}

Yield CoYield::VantorYieldable(Component* runner) {
    switch (_type) {
    case YieldType::Enumerator:
        if (!runner)
            Fail("Error! Cannot use busy IEnumerator a vantor yield statement!");
        return runner->StartRoutine(StoredRoutine());
    case YieldType::Web:
    case YieldType::VantorYield:
        return StoredObject("A vantor yield object was null. This is unexpected!");
    case YieldType::KestrelYield:
        Log::Warning(
            "A Kestrel yield instruction is being passed to the Vantor Scheduler. You probably don't want this!");
        break;
    case YieldType::NullYield:
        break;
    }
    return Vantor::NextFrame;
}

Yield CoYield::KestrelYieldable() {
    if (_type == YieldType::Enumerator)
        return StoredRoutine();
    return StoredObject("A yield object was null. This is unexpected!");
}

Routine CoYield::StoredRoutine() const {
    const Routine* routine = std::get_if<Routine>(&_yieldable);
    if (!routine || !*routine)
        Fail("Busy IEnumerator was null. This is unexpected!");
    return *routine;
}

Yield CoYield::StoredObject(const char* errorWhenMissing) const {
    const auto* object = std::get_if<std::shared_ptr<Yieldable>>(&_yieldable);
    if (object && !*object)
        Fail(errorWhenMissing);
    return _yieldable;
}

} // namespace Kestrel::Scheduling
