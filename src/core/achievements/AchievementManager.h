#pragma once

#include "core/achievements/AchievementDefinition.h"
#include "core/storage/StoredForward.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace KestrelEngine {

/// Owns the achievements, keeps their progress in the `Game` tree and their display order, and announces changes.
class AchievementManager : public Component {
public:
    /// What `OnCreate` reads, checked as the save file loads (see `StoredCheck`).
    static void CheckStored(StoredCheck& check, const StoredDictionary& states);
    using Definitions = std::vector<Ref<AchievementDefinition>>;

    std::string StorageKey = "Achievements";
    /// Filled before `OnCreate`, by the scene or a subclass.
    std::vector<std::shared_ptr<AchievementDefinition>> Achievements;

    void OnCreate() override;
    void OnFirstFrame() override;

    const Definitions& SortedAchievements() const { return sortedAchievements; }
    const OrderedMap<std::string, Ref<AchievementDefinition>>& AchievementsByKey() const { return achievementsByKey; }
    bool IsResetting() const { return resetting; }

    // Called by the definitions.
    virtual void OnAchievementValueChanged(AchievementDefinition& achievement, int oldValue, int newValue);
    virtual void OnAchievementLevelChanged(AchievementDefinition& achievement, int oldLevel, int newLevel);
    virtual void OnAchievementShownChanged(AchievementDefinition& achievement);
    virtual void OnAchievementOrderChanged();

    /// Whether it counts at the moment.
    virtual bool IsActiveAchievement(const AchievementDefinition& achievement);
    /// Takes every achievement back to the start, without sounds.
    virtual void Reset();

    /// With the old and the new number.
    Event<AchievementDefinition&, int, int> AchievementValueChanged;
    Event<AchievementDefinition&, int, int> AchievementLevelChanged;
    Event<AchievementDefinition&> AchievementShownChanged;
    Event<> AchievementOrderChanged;
    /// Those that became active or inactive; checked every five seconds.
    Event<const Definitions&> AchievementsActiveChanged;

protected:
    /// Moves one changed achievement to its place among the others.
    virtual void CheckOrdering(AchievementDefinition& achievement);
    virtual void CheckActive();

private:
    Routine WatchActive();
    void Sort();
    void FinishReset();

    OrderedMap<std::string, Ref<AchievementDefinition>> achievementsByKey;
    Definitions sortedAchievements;
    bool resetting = false;
    /// As `CheckActive` last saw them, in the order of `Achievements`.
    std::vector<bool> achievementActive;
};

} // namespace KestrelEngine
