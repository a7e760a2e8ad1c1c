#pragma once

#include <string>
#include <typeinfo>

namespace Vantor {

/// With its namespaces, joined by dots: "Kestrel.Core.Messenger".
std::string FullTypeName(const std::type_info& type);

/// Without namespaces: "Messenger".
std::string ClassName(const std::type_info& type);

} // namespace Vantor
