#pragma once

#include "core/Namespaces.h"
#include "engine/net/WebRequest.h"

/// The request that tells the server of one error, and of the device it happened on.
namespace MTR::ErrorReport {

/// A form, or a JSON body when `url` lies on the host that the setting "jsonReportHost" names.
std::shared_ptr<WebRequest> Post(const std::string& url, const std::string& trace, bool isCrash);

} // namespace MTR::ErrorReport
