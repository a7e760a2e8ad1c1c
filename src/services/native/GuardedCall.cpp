/*
 * Fills in the pattern for a failed native call; the stack is taken here, while the failure is
 * being handled.
 */
#include "services/native/GuardedCall.h"

#include "core/util/StackTraceUtility.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"

namespace KestrelEngine {

void LogNativeFailure(const std::string& pattern, const BridgeError& failure) {
    Log::Error(Format(pattern, failure.what(), "\n", StackTraceUtility::ExtractStackTrace()));
}

} // namespace KestrelEngine
