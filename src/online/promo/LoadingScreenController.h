#pragma once

#include "engine/scene/Template.h"
#include "engine/widgets/GridLayout.h"
#include "engine/widgets/ScrollView.h"
#include "online/promo/OrvaneGames.h"

namespace MTR {

/// A list of promoted games for a loading screen, hidden until it has some. This game's does not use it.
class LoadingScreenController : public Component {
public:
    void OnFirstFrame() override { root->SetActive(false); }

    void Initialise(const std::string& gameId);
    void Show(const OrvaneGameList& items);

    Ref<SceneObject> root;
    Ref<GridLayout> grid;
    Ref<ScrollView> scrollView;
    /// Carries a `MoreGamesIcon`.
    Template itemTemplate;
    Ref<OrvaneGames> moreGames;
};

} // namespace MTR
