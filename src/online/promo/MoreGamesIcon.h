#pragma once

#include "engine/widgets/SpriteWidget.h"
#include "engine/widgets/TextureWidget.h"
#include "online/promo/OrvaneGame.h"

namespace MTR {

/// A promoted game's icon with a badge, greyed when the game is installed.
class MoreGamesIcon : public Component {
public:
    void Init(std::shared_ptr<OrvaneGame> game);
    void OnIconClicked();

    Ref<TextureWidget> icon;
    Ref<SpriteWidget> badge;
    Sprite NotInstalledBadge;
    Sprite InstalledBadge;

private:
    std::shared_ptr<OrvaneGame> item;
};

} // namespace MTR
