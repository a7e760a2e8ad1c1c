/*
 * Turns property text into an ordered map, line by line.
 */
#include "core/settings/Parser.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"

namespace KestrelEngine::Parser {

OrderedMap<std::string, std::string> ParsePropertyFileFormat(std::string_view text) {
    OrderedMap<std::string, std::string> properties;
    for (const std::string& line : Strings::Split(text, '\n')) {
        // Only the first '=' separates: "a=b=c" gives the key "a" and the value "b=c".
        const std::size_t separator = line.find('=');
        if (separator == std::string::npos)
            continue;
        // Trimmed before the lookup, so that "a =1" and "a=2" count as the same key.
        const std::string key = Strings::Trim(line.substr(0, separator));
        if (properties.Contains(key))
            Log::Warning("Result dictionary already contains key '" + key + "'");
        properties.Set(key, Strings::Trim(line.substr(separator + 1)));
    }
    return properties;
}

} // namespace KestrelEngine::Parser
