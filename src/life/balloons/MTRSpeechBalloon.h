#pragma once

#include "core/storage/StoredForward.h"
#include "engine/base/Ref.h"
#include "life/balloons/SpeechBaloonType.h"

#include <cstdint>
#include <string>

namespace KestrelEngine {
class IsometricIsland;
}

namespace MTR {

class MTRAchievementManager;
class MTRFeedbackManager;
class MTRGameState;
class MTRGameStats;
struct VehicleWithMission;

/// One kind of speech balloon: when a citizen may show it, and what a tap on it does.
class MTRSpeechBalloon : public Trackable {
public:
    /// The ends of the names of the keys below.
    static constexpr char LastClickedSuffix[] = "BalloonLastClicked";
    static constexpr char LastShownSuffix[] = "BalloonLastShown";
    /// The records of every kind of balloon, checked as the save file loads (see `StoredCheck`).
    static void CheckStored(StoredCheck& check, const StoredDictionary& city);

    explicit MTRSpeechBalloon(SpeechBaloonType kind = SpeechBaloonType::Gift) : type(kind) {}

    SpeechBaloonType type;
    /// Shown in its popup.
    std::string spriteName;
    /// Keys of the city state that hold the played minutes at the last tap and showing; empty for no record.
    std::string dbLastClickedPropertyName;
    std::string dbLastShownPropertyName;
    /// Minutes of play.
    int coolDownAfterClick = 0;
    int coolDownAfterShow = 0;

    SpeechBaloonType MissionType() const { return type; }
    const std::string& SpriteName() const { return spriteName; }

    virtual void Start(MTRGameState& city, MTRFeedbackManager& manager);
    /// Its cool-downs are over, and the citizens are not busy bringing gifts.
    virtual bool IsAvailable();
    /// Records the tap and ends the mission.
    virtual void OnIconClicked(const std::shared_ptr<VehicleWithMission>& vehicleWithMission);

    /// -1 without a record. Reading a missing record makes one for minute 0, which holds back a kind's first showing.
    virtual std::int64_t MinutesPlayedAtLastClick();
    virtual std::int64_t MinutesPlayedAtLastShown();
    virtual void updateTimeLastClicked();
    virtual void updateTimeLastShown();

protected:
    /// No level ever unlocks an unknown name.
    int GetUnlockLevel(const std::string& buildingName) const;

    Ref<MTRGameState> gameState;
    Ref<MTRFeedbackManager> feedbackManager;
    Ref<MTRAchievementManager> achievementManager;
    Ref<IsometricIsland> island;
    Ref<MTRGameStats> stats;

private:
    std::int64_t ReadRecord(const std::string& key);
    void WriteRecord(const std::string& key);
    bool IsCoolingDown(std::int64_t sinceMinute, int minutes);
};

} // namespace MTR
