#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Kestrel::Cloud {

/// Builds a call's address so that no id or token can change where it leads.
///
///     Address(server + "/installs/link").Segment(installId).AccessToken(token)
class Address {
public:
    explicit Address(std::string base) : text(std::move(base)) {}

    /// From a call such as "{0}/friends/{1}?access_token={2}": the server, then values under the rules of `Segment`.
    static Address FromCall(std::string call, const std::string& server, const std::vector<std::string>& values);

    /// Adds "/" and the encoded value. An empty value, "." or ".." would lead elsewhere: the whole address becomes
    /// empty, and a request to it fails without leaving the machine.
    Address& Segment(std::string_view value);
    Address& Query(std::string_view name, std::string_view value);
    Address& AccessToken(std::string_view token) { return Query("access_token", token); }

    operator std::string() const { return valid ? text : std::string(); }

private:
    std::string text;
    bool valid = true;
};

} // namespace Kestrel::Cloud
