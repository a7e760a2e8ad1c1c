#pragma once

#include "engine/scene/Template.h"
#include "engine/widgets/GridLayout.h"
#include "online/promo/OrvaneGames.h"
#include "ui/popups/PopupBaseState.h"

namespace MTR {

/// Lists the maker's games that are not installed. The list is fetched once, when the island starts.
class OtherGamesPopupState : public PopupBaseState {
public:
    void Init() override;
    void PopulateGrid(const OrvaneGameList& games);

    Ref<OrvaneGames> qrGames;
    /// Carries an `OtherGameItem`.
    Template OtherGameItemTemplate;
    Ref<GridLayout> Grid;
};

} // namespace MTR
