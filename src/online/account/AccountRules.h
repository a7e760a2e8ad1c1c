#pragma once

#include "core/Namespaces.h"
#include "engine/base/Json.h"

/// What the account server accepts, whichever client speaks to it.
namespace Kestrel::Cloud::AccountRules {

/// Lengths count 16-bit text units, as the server does.
bool IsValidPlayername(const std::string& name);
bool IsValidPassword(const std::string& password);

Json jsonDeviceInfo();
Json jsonInstall(const std::string& gameId, const std::string& deviceVendorId);
Json jsonPlayer(const std::string& username, const std::string& password, const std::string& email, bool aweber);

} // namespace Kestrel::Cloud::AccountRules
