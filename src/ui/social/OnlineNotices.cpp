/*
 * Opens web links, with a message in place of an empty one, and shortens texts that come from
 * servers.
 */
#include "ui/social/OnlineNotices.h"

#include "engine/base/Browser.h"
#include "engine/base/Utf8.h"
#include "engine/text/Localization.h"
#include "ui/popups/PopupManager.h"

namespace MTR::OnlineNotices {

void OpenLink(const std::string& address) {
    // An empty address never reaches the browser.
    if (!address.empty()) {
        Browser::Open(address);
        return;
    }
    PopupManager::Instance()->ShowOrUpdateGenericPopup(nullptr, "", Localization::Get("online_page_unavailable"),
                                                       Localization::Get("ok"), "");
}

std::string Shorten(const std::string& text) {
    // Shared by names and friend codes, so a change here affects both.
    constexpr int Longest = 40;
    return Utf8::Truncate(text, Longest);
}

} // namespace MTR::OnlineNotices
