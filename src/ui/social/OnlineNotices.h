#pragma once

#include <string>

/// What the online screens say in common.
namespace MTR::OnlineNotices {

inline constexpr char CannotConnectKey[] = "online_cannot_connect";

/// In the browser. For a link that the settings leave empty, a message over the current popup says so instead.
void OpenLink(const std::string& address);

/// A name or code from a server, cut to a length that a label can lay out.
std::string Shorten(const std::string& text);

} // namespace MTR::OnlineNotices
