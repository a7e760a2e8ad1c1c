#pragma once

#include "services/rating/DefaultTwoStageRatingRequestManager.h"

namespace MTR {

/// Asks for the rating with the game's generic popup, while the player is idle on the HUD.
class MTRRatingPopupManager : public DefaultTwoStageRatingRequestManager {
public:
    MTRRatingPopupManager(Component& anyMB, INativeBindings& nativeBindings, std::shared_ptr<Messenger> messenger);

protected:
    bool IsRatingRequestPopupConvenient() const override;
    void ShowPopup(const Popup& popup) override;
};

} // namespace MTR
