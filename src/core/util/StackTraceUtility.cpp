/*
 * Collects the call stack as text through the C library's backtrace functions.
 */
#include "core/util/StackTraceUtility.h"

#include "engine/base/Log.h"

#include <array>
#include <cstdlib>
#include <execinfo.h>
#include <memory>

namespace Kestrel::Core::StackTraceUtility {
namespace {

constexpr int MaxFrames = 64;

} // namespace

std::string ExtractStackTrace() {
    std::array<void*, MaxFrames> frames;
    const int count = backtrace(frames.data(), MaxFrames);
    // The library allocates the array and its strings as one block, so a single `free` releases
    // all.
    const std::unique_ptr<char*[], void (*)(void*)> lines(backtrace_symbols(frames.data(), count), std::free);
    std::string trace;
    // Frame 0 is this function itself. Without symbols the trace stays empty.
    for (int frame = 1; lines && frame < count; ++frame)
        trace.append(lines[frame]).push_back('\n');
    return trace;
}

bool IsCalledFrom(const std::string&, int, bool) {
    Log::Warning("IsCalledFrom is not to be used out of the editor. Please remove it from your code.");
    return false;
}

} // namespace Kestrel::Core::StackTraceUtility
