#pragma once

#include "core/Namespaces.h"

#include <string>

namespace Kestrel::Core::StackTraceUtility {

/// One line for each frame of the caller's stack. Too slow for anything but reporting a failure.
std::string ExtractStackTrace();

/// Only an editor could tell: it warns and gives false.
bool IsCalledFrom(const std::string& methodNameToSearchFor, int stackTraceHistoryAmount, bool logIfFound);

} // namespace Kestrel::Core::StackTraceUtility
