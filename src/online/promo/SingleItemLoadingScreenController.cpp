#include "online/promo/SingleItemLoadingScreenController.h"

#include <algorithm>

namespace MTR {

void SingleItemLoadingScreenController::OnFirstFrame() {
    if (root)
        root->SetActive(false);
}

void SingleItemLoadingScreenController::LoadedGames(const OrvaneGameList& items) {
    if (items.empty())
        return;
    const auto missing = std::find_if(items.begin(), items.end(), [](const auto& game) { return !game->IsInstalled; });
    _item = missing != items.end() ? *missing : items.front();
    moreGames->DownloadGameIcon(_item, nullptr);
}

Routine SingleItemLoadingScreenController::WaitForIconDownload() {
    if (!_item || !_item->AppIcon)
        co_yield NextFrame;
}

} // namespace MTR
