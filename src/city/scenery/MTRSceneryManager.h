#pragma once

#include "core/storage/StoredForward.h"
#include "world/grid/SceneObjectManager.h"

namespace KestrelEngine {
class IsometricIsland;
}

namespace MTR {

class MTRGameState;

/// Strews rocks over a new island, thins them out at every later start, and adds one for every four hours that pass.
class MTRSceneryManager : public Component, public ITemplateProvider {
public:
    static constexpr char SceneryTimestampKey[] = "SceneryTimestamp";
    static constexpr char InitialSceneryPlacedKey[] = "InitialSceneryPlaced";
    static constexpr char TimestampPattern[] = "yyyyMMddHHmmss";
    /// What it reads of the city state, checked as the save file loads (see `StoredCheck`).
    static void CheckStored(StoredCheck& check, const StoredDictionary& city);

    Ref<MTRGameState> gameState;
    std::vector<Template> sceneryTemplates;
    int initialSceneryCount = 50;

    void StartHourlyChecks();

    /// Must come after the saved city is placed.
    void OnFirstFrame() override;
    void TemplateRegistrationRequest(SceneObjectManager& registry) override;

private:
    IsometricIsland& Island() const;
    /// False when this city has had its first rocks.
    bool PlaceInitialScenery();
    void InstantiateScenery(int count);
    void RemoveScenery();
    Routine HourlyCheckRoutine();
    void DoHourlyCheck();
};

} // namespace MTR
