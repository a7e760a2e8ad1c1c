/*
 * Turns a bridge value into text for logs and error messages.
 */
#include "platform/BridgeValue.h"

#include "engine/base/Format.h"
#include "engine/base/Strings.h"

namespace Vantor {
namespace {

// `std::visit` picks the overload for the held type; bool, the integers and double fall through to
// the `auto` one. A lone text is quoted but list items are not: "a" against [a, b].
struct Writer {
    std::string operator()(std::monostate) const { return "null"; }
    std::string operator()(const std::string& text) const { return '"' + text + '"'; }
    std::string operator()(const std::vector<std::string>& texts) const {
        return '[' + Strings::Join(", ", texts) + ']';
    }
    std::string operator()(const BridgeObject& object) const { return object.className; }
    std::string operator()(const BridgeCallback&) const { return "callback"; }
    std::string operator()(const auto& plain) const { return ToText(plain); }
};

} // namespace

std::string BridgeValue::ToString() const {
    return std::visit(Writer(), value);
}

} // namespace Vantor
