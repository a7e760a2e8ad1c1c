/*
 * Formats countdowns from whole seconds, with the hours shown only from 3600 up: 3599 gives
 * "59:59" and 3600 gives "1:00:00".
 */
#include "core/economy/Extensions.h"

#include "engine/base/Format.h"
#include "engine/base/Math.h"

namespace KestrelEngine::Extensions {

std::string TimeLeftString(int seconds) {
    const int left = std::max(seconds, 0);
    const int minutes = left / 60;
    if (minutes < 60)
        return Format("{0}:{1:D2}", minutes, left % 60);
    return Format("{0}:{1:D2}:{2:D2}", minutes / 60, minutes % 60, left % 60);
}

std::string TimeLeftString(double seconds) {
    // Adding a half first makes 59.5 count as 60, shown as "1:00".
    return TimeLeftString(Math::ToInt(seconds + 0.5));
}

} // namespace KestrelEngine::Extensions
