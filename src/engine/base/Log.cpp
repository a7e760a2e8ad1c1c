#include "engine/base/Log.h"

#include "engine/base/Process.h"
#include "engine/base/TypeName.h"

namespace Vantor::Log {
namespace {

struct Listeners {
    Event<LogType, const std::string&> event;
};

} // namespace

Event<LogType, const std::string&>& MessageReceived() {
    return Process::State<Listeners>().event;
}

void Write(LogType type, const std::string& message) {
    MessageReceived()(type, message);
}

void Debug(const std::string& message) {
    Write(LogType::Debug, message);
}

void Info(const std::string& message) {
    Write(LogType::Info, message);
}

void Warning(const std::string& message) {
    Write(LogType::Warning, message);
}

void Error(const std::string& message) {
    Write(LogType::Error, message);
}

void Exception(const std::exception& exception) {
    Write(LogType::Exception, ClassName(typeid(exception)) + ": " + exception.what());
}

} // namespace Vantor::Log
