#include "engine/host/FrameShowing.h"

#include "engine/base/Log.h"
#include "engine/base/StartupError.h"

#include <utility>

namespace Vantor {

bool FrameShowing::Show(const std::function<void()>& show) {
    try {
        show();
        failing = false;
        return true;
    } catch (const StartupError&) {
        throw;
    } catch (const std::exception& failure) {
        if (!std::exchange(failing, true))
            Log::Exception(failure);
        return false;
    }
}

} // namespace Vantor
