/*
 * Shows a promoted game and opens its store page on a click.
 */
#include "online/promo/MoreGamesIcon.h"

namespace MTR {
namespace {

constexpr Color InstalledTint{0.5f, 0.5f, 0.5f, 1};

} // namespace

void MoreGamesIcon::Init(std::shared_ptr<OrvaneGame> game) {
    item = std::move(game);
    // Read once, so the icon must be downloaded before `Init`.
    icon->texture = item->AppIcon;
    icon->color = item->IsInstalled ? InstalledTint : Color::White();
    badge->SetSprite(item->IsInstalled ? InstalledBadge : NotInstalledBadge);
}

void MoreGamesIcon::OnIconClicked() {
    // A click before `Init` does nothing.
    if (item)
        item->OpenInAppStore();
}

} // namespace MTR
