/*
 * Joins two path pieces, so that "a/" and "/b" give "a/b".
 */
#include "core/util/PathHandler.h"

#include <algorithm>

namespace Kestrel::Core::PathHandler {

std::string Combine(const std::string& basePath, const std::string& subPath) {
    const std::string tail = subPath.substr(subPath.starts_with('/') ? 1 : 0);
    // An empty piece adds no separator: "a" and "" stay "a".
    const bool needsSeparator = !basePath.empty() && !basePath.ends_with('/') && !tail.empty();
    std::string path = basePath + (needsSeparator ? "/" : "") + tail;
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

} // namespace Kestrel::Core::PathHandler
