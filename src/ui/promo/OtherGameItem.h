/*
 * Shows one game's title and icon, and opens its store page on a tap.
 */
#pragma once

#include "engine/widgets/LabelWidget.h"
#include "engine/widgets/TextureWidget.h"
#include "online/promo/OrvaneGame.h"

namespace MTR {

/// One entry of the list of other games.
class OtherGameItem : public Component {
public:
    // Has to run before the download button is used, since that goes through `game`.
    void Init(std::shared_ptr<OrvaneGame> shown) {
        game = std::move(shown);
        titleLabel->SetText(game->displayName);
        icon->texture = game->AppIcon;
    }
    void OnDownloadButtonClick() { game->OpenInAppStore(); }

    Ref<TextureWidget> icon;
    Ref<LabelWidget> titleLabel;

private:
    std::shared_ptr<OrvaneGame> game;
};

} // namespace MTR
