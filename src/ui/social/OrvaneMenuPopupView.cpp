/*
 * Writes the friend code into its label, with a loading text in its place while the code is empty.
 */
#include "ui/social/OrvaneMenuPopupView.h"

#include "engine/base/Format.h"
#include "engine/text/Localization.h"
#include "ui/social/OnlineNotices.h"

namespace MTR {

void OrvaneMenuPopupView::SetFriendcode(const std::string& friendcode) {
    const std::string code =
        friendcode.empty() ? Localization::Get("social_loading") : OnlineNotices::Shorten(friendcode);
    // The translated text is the format string, so it must hold the code's placeholder.
    friendcodeLabel->SetText(Format(Localization::Get("loading_screen.social_your_friendcode"), code));
}

} // namespace MTR
