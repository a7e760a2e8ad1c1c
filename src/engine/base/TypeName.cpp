/*
 * Turns compiler type names into dotted, readable ones, keeping the raw name if demangling fails.
 */
#include "engine/base/TypeName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace Vantor {

std::string FullTypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    std::string name = readable ? readable.get() : type.name();
    for (auto at = name.find("::"); at != std::string::npos; at = name.find("::", at))
        name.replace(at, 2, ".");
    return name;
}

std::string ClassName(const std::type_info& type) {
    const std::string name = FullTypeName(type);
    // Looks for the last dot before any template arguments, so "Vantor.Ref<Vantor.Stage>" gives
    // "Ref<Vantor.Stage>".
    const auto dot = name.rfind('.', name.find('<'));
    return dot == std::string::npos ? name : name.substr(dot + 1);
}

} // namespace Vantor
