#pragma once

#include "core/storage/Serializing.h"
#include "engine/render/Sprite.h"
#include "life/tutorial/MTRTutorialState.h"

namespace KestrelEngine {
class IsometricIsland;
}

namespace MTR {

class FiniteStateMachine;
class Harborview;
class MTRBuilding;
class MTRGameState;
class MTRGameStats;

/// Leads a new player through a first city. It looks at the city every two seconds, and repeats a step's message from
/// time to time until the step is done.
class MTRTutorialManager : public Component, public ISerializingListener {
public:
    /// What `OnDeserialize` reads, checked as the save file loads (see `StoredCheck`).
    static void CheckStored(StoredCheck& check, const StoredDictionary& values);
    /// The city state's marks of what the player has tried, which the HUD sets once it is tried.
    static void CheckMarksStored(StoredCheck& check, const StoredDictionary& city);
    // The HUD's buttons, for its arrow.
    static constexpr int NO_BUTTON = -1;
    static constexpr int SHOP_BUTTON = 0;
    static constexpr int ROAD_BUTTON = 1;
    static constexpr int ADVISOR_BUTTON = 4;
    static constexpr int SOCIAL_BUTTON = 5;
    static constexpr int TIMEWARP_BUTTON = 6;

    Ref<Harborview> harborview;
    Ref<IsometricIsland> isometricIsland;
    Ref<MTRGameState> gameState;
    Ref<Serializing> serializing;
    Ref<MTRGameStats> gameStats;

    MTRTutorialState state() const { return _state; }
    void SetState(MTRTutorialState next);
    /// The hint about time warps may still be to come.
    bool IsFinished() const { return _state > MTRTutorialState::Success; }
    void QuitTutorial();
    /// Points at what the message asked for.
    void PopupClosed();

    void OnCreate() override;

    void OnSerialize(StoredDictionary& values) override;
    void OnDeserialize(const StoredDictionary& values) override;
    void OnDeserialized() override;

private:
    Routine TutorialRoutine();
    void CheckState();
    /// The current state while its step is not done.
    MTRTutorialState NextState();
    bool IsTimewarpWorthShowing() const;
    bool HaveWaitingCommercialBuilding() const;

    void ShowMessageOfState();
    void ShowPopup(const Sprite& icon, const std::string& textKey, int button);
    Sprite FirstCommercialSprite() const;

    Ref<FiniteStateMachine> fsm;
    MTRTutorialState _state = MTRTutorialState::Initial;
    std::string lastShownText;
    /// Checks since the last message was closed.
    int textSkipCount = 0;
    /// The current state's message has been shown.
    bool popupShown = false;
    int arrowIndex = NO_BUTTON;
    /// The one to speed up.
    Ref<MTRBuilding> focusBuilding;
    int timewarpShownCount = 0;
};

} // namespace MTR
