/*
 * Chooses by prefix alone: store links go to the log, any other text to the browser.
 */
#include "platform/Links.h"

#include "engine/base/Browser.h"
#include "engine/base/Log.h"

namespace Vantor::Links {

void Open(const std::string& address) {
    if (address.starts_with(StorePagePrefix))
        Log::Info("Store link: " + address);
    else
        Browser::Open(address);
}

} // namespace Vantor::Links
