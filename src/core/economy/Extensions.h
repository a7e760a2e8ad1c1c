#pragma once

#include "core/Namespaces.h"

#include <string>

namespace KestrelEngine::Extensions {

/// A countdown: "0:45", "1:02:05". A time that has passed shows "0:00".
std::string TimeLeftString(int seconds);
/// Rounded to the nearest second.
std::string TimeLeftString(double seconds);

} // namespace KestrelEngine::Extensions
