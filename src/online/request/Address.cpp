#include "online/request/Address.h"

#include "engine/base/Encoding.h"
#include "engine/base/Strings.h"

#include <algorithm>

namespace Kestrel::Cloud {
namespace {

bool IsSegment(std::string_view value) {
    return !value.empty() && value != "." && value != "..";
}

} // namespace

Address Address::FromCall(std::string call, const std::string& server, const std::vector<std::string>& values) {
    int place = 0;
    for (const std::string& value : values)
        call =
            Vantor::Strings::Replace(call, "{" + std::to_string(++place) + "}", Vantor::Encoding::PercentEncode(value));
    Address address(Vantor::Strings::Replace(call, "{0}", server));
    address.valid = std::ranges::all_of(values, IsSegment);
    return address;
}

Address& Address::Segment(std::string_view value) {
    valid = valid && IsSegment(value);
    text += "/" + Vantor::Encoding::PercentEncode(value);
    return *this;
}

Address& Address::Query(std::string_view name, std::string_view value) {
    text += text.find('?') == std::string::npos ? '?' : '&';
    text += std::string(name) + "=" + Vantor::Encoding::PercentEncode(value);
    return *this;
}

} // namespace Kestrel::Cloud
