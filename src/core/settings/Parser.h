#pragma once

#include "core/Namespaces.h"
#include "engine/base/OrderedMap.h"

#include <string>
#include <string_view>

namespace KestrelEngine::Parser {

/// Lines of key=value, both trimmed. Other lines are skipped; a repeated key warns and the later value wins.
OrderedMap<std::string, std::string> ParsePropertyFileFormat(std::string_view text);

} // namespace KestrelEngine::Parser
