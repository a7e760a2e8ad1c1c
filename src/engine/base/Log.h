#pragma once

#include "engine/base/Event.h"
#include "engine/base/StartupError.h"

#include <exception>
#include <string>

namespace Vantor {

enum class LogType { Debug, Info, Warning, Error, Assert, Exception };

/// The engine's log. Lines go to whoever listens: the log file, the error reporter, a test.
namespace Log {

void Write(LogType type, const std::string& message);
void Debug(const std::string& message);
void Info(const std::string& message);
void Warning(const std::string& message);
void Error(const std::string& message);
void Exception(const std::exception& exception);

Event<LogType, const std::string&>& MessageReceived();

/// Runs `work`; an exception that leaves it is logged, and false returned. Only a `StartupError` passes, to the host.
template <class Work>
bool Guarded(Work&& work) {
    try {
        work();
        return true;
    } catch (const StartupError&) {
        throw;
    } catch (const std::exception& exception) {
        Exception(exception);
        return false;
    }
}

} // namespace Log
} // namespace Vantor
