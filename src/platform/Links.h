#pragma once

#include <string>

namespace Vantor::Links {

/// Followed by an application's id.
inline constexpr char StorePagePrefix[] = "market://details?id=";

/// Web and mail addresses go to the browser. The desktop has no store, so a store link is only logged.
void Open(const std::string& address);

} // namespace Vantor::Links
