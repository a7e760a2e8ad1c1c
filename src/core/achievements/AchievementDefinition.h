#pragma once

#include "core/achievements/AchievementLevel.h"
#include "core/storage/StoredContainers.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Ref.h"

namespace KestrelEngine {

class AchievementManager;

/// One achievement: a counted value and a ladder of levels. Its manager owns it and must have loaded it before it is
/// used; others hold a `Ref`.
class AchievementDefinition : public Trackable {
public:
    static constexpr char LevelKey[] = "Level";
    static constexpr char ValueKey[] = "Value";
    static constexpr char ShownKey[] = "Shown";

    /// Without a key its progress is not saved.
    std::string Key;
    std::string SpriteName;
    std::string TitleSingular;
    std::string TitlePlural;
    /// Higher is listed first.
    int Priority = 0;
    /// Divides the values shown to the player.
    int ValueModifier = 1;
    AudioClip AchievementCompletedSound;
    /// In ascending order.
    std::vector<AchievementLevel> Levels;

    AchievementManager* Parent() const { return parent; }
    void SetParent(AchievementManager* manager);
    /// Takes its live state from the stored states of all achievements.
    void Load(StoredDictionary states);

    /// The number of levels reached, which is the index of the next.
    int Level() const;
    int Value() const;
    /// The player has seen the current level.
    bool Shown() const;
    void SetShown(bool shown);

    /// Towards the next level, from 0 to 1.
    float Progress() const;
    bool Completed() const;
    bool IsActive() const;
    /// The last level once completed; null only without levels.
    const AchievementLevel* NextLevel() const;
    /// Null outside the ladder.
    const AchievementLevel* GetLevel(int level) const;
    float ScaledValue() const;
    float ScaledTarget(int level) const;

    /// Does nothing while inactive. Climbs every level that the value reaches, and never goes down one.
    void Set(int value);
    void Add(int amount);
    /// Raises nothing. The level is corrected to fit the value.
    void ImportValues(int level, int value, bool shown);
    void Reset();

    /// Display order: negative when this one comes first.
    int CompareTo(const AchievementDefinition* other) const;

private:
    /// Whether that cleared the shown flag.
    bool ClimbLevels();
    int LevelCount() const { return int(Levels.size()); }

    Ref<AchievementManager> parent;
    StoredDictionary state;
};

} // namespace KestrelEngine
