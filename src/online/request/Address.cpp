#include "online/request/Address.h"

#include "engine/base/Encoding.h"

namespace Kestrel::Cloud {

Address& Address::Segment(std::string_view value) {
    valid = valid && !value.empty() && value != "." && value != "..";
    text += "/" + Vantor::Encoding::PercentEncode(value);
    return *this;
}

Address& Address::Query(std::string_view name, std::string_view value) {
    text += text.find('?') == std::string::npos ? '?' : '&';
    text += std::string(name) + "=" + Vantor::Encoding::PercentEncode(value);
    return *this;
}

} // namespace Kestrel::Cloud
