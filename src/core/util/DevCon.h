#pragma once

#include "core/Namespaces.h"
#include "engine/base/Log.h"
#include "engine/scene/Component.h"

/// The developer console, which has no behaviour in this edition.
namespace KestrelEngine::DevCon {

struct DebugLog {
    std::string Description;
    std::string StackTrace;
    LogType Type = LogType::Info;
};

class ConsoleBase : public Component {};

class MTR2Console : public ConsoleBase {};

} // namespace KestrelEngine::DevCon
