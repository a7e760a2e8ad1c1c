#pragma once

#include "engine/widgets/LabelWidget.h"
#include "engine/widgets/PanelWidget.h"
#include "online/promo/MoreGamesIcon.h"
#include "online/promo/OrvaneGames.h"

namespace MTR {

/// The place for one promoted game on the loading screen. In this edition it stays hidden: `Initialise` and `Show`
/// do nothing.
class SingleItemLoadingScreenController : public Component {
public:
    void OnFirstFrame() override;

    void Initialise(const std::string& /*gameId*/, const std::string& /*moreGamesText*/) {}
    void Show() {}

    /// Takes the first game that is not installed, else the first, and downloads its icon.
    void LoadedGames(const OrvaneGameList& items);
    /// Waits one frame, unless the game's icon is there.
    Routine WaitForIconDownload();
    void InitAnotherGameIcon(std::shared_ptr<OrvaneGame> item) { anotherGame->Init(std::move(item)); }

    Ref<SceneObject> root;
    Ref<Widget> rootTransform;
    Ref<LabelWidget> MoreGamesText;
    Ref<MoreGamesIcon> anotherGame;
    Ref<PanelWidget> thisGroup;
    Ref<OrvaneGames> moreGames;

private:
    std::shared_ptr<OrvaneGame> _item;
};

} // namespace MTR
