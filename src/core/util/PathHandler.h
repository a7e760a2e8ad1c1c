#pragma once

#include <string>

namespace Kestrel::Core::PathHandler {

/// Joins with "/", also when `subPath` begins with one. Backslashes become slashes.
std::string Combine(const std::string& basePath, const std::string& subPath);

} // namespace Kestrel::Core::PathHandler
