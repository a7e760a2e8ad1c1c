/*
 * Wires the achievements to their stored states, then reacts to what the definitions report: it
 * raises the public event, moves the changed achievement to its new place and plays a sound for a
 * level gained. OnCreate has to run before any definition is used, and the display order is first
 * sorted on the first frame. From then on a routine polls which achievements are active. While a
 * reset runs, ordering and sounds are held back, and one full sort at the end replaces the single
 * moves.
 */
#include "core/achievements/AchievementManager.h"

#include "core/audio/SoundEffects.h"
#include "core/storage/Storage.h"
#include "core/storage/StoredCheck.h"

#include <algorithm>

namespace KestrelEngine {
namespace {

constexpr double ActiveCheckSeconds = 5;

} // namespace

void AchievementManager::OnCreate() {
    const StoredDictionary states = Storage::Get(StorageLifecycle::Game).GetDictionary(StorageKey);
    for (const auto& achievement : Achievements) {
        if (!achievement->Key.empty())
            achievementsByKey.Set(achievement->Key, achievement.get());
        sortedAchievements.emplace_back(achievement.get());
        achievement->SetParent(this);
        achievement->Load(states);
    }
}

void AchievementManager::OnFirstFrame() {
    Sort();
    StartRoutine(WatchActive());
}

// The event goes out before the reordering, so its listeners still find the old display order.
void AchievementManager::OnAchievementValueChanged(AchievementDefinition& achievement, int oldValue, int newValue) {
    AchievementValueChanged(achievement, oldValue, newValue);
    if (!resetting)
        CheckOrdering(achievement);
}

// Called once for each rung, so a value that passes two rungs asks for the sound twice. A level
// that falls makes no sound.
void AchievementManager::OnAchievementLevelChanged(AchievementDefinition& achievement, int oldLevel, int newLevel) {
    AchievementLevelChanged(achievement, oldLevel, newLevel);
    if (resetting)
        return;
    CheckOrdering(achievement);
    if (oldLevel < newLevel)
        SoundEffects::Play(achievement.AchievementCompletedSound);
}

void AchievementManager::OnAchievementShownChanged(AchievementDefinition& achievement) {
    AchievementShownChanged(achievement);
}

void AchievementManager::OnAchievementOrderChanged() {
    AchievementOrderChanged();
}

// By default everything counts. An override that returns false makes AchievementDefinition::Set
// ignore new values for that achievement.
bool AchievementManager::IsActiveAchievement(const AchievementDefinition&) {
    return true;
}

void AchievementManager::Reset() {
    resetting = true;
    try {
        for (const auto& achievement : Achievements)
            achievement->Reset();
    } catch (...) {
        // Without this, an exception from a listener would leave the flag set, and ordering and
        // sounds would stay off.
        FinishReset();
        throw;
    }
    FinishReset();
}

void AchievementManager::FinishReset() {
    // Sorted before the announcement, so that listeners read the final order. They still see
    // IsResetting as true.
    Sort();
    OnAchievementOrderChanged();
    // With the record emptied, the next CheckActive notes the current states as new and announces
    // no change.
    achievementActive.clear();
    resetting = false;
}

// Relies on all the others being in order already, so that stepping past neighbours until one fits
// is enough.
void AchievementManager::CheckOrdering(AchievementDefinition& achievement) {
    Definitions& sorted = sortedAchievements;
    const auto start = std::find(sorted.begin(), sorted.end(), &achievement);
    if (start == sorted.end())
        return;
    auto place = start;
    for (; place != sorted.begin() && achievement.CompareTo(place[-1]) < 0; --place)
        std::iter_swap(place, place - 1);
    // Tried only if it did not move forward. Ties do not move it in either direction, so equal
    // entries never cause an order event.
    if (place == start)
        for (; place + 1 != sorted.end() && achievement.CompareTo(place[1]) > 0; ++place)
            std::iter_swap(place, place + 1);
    if (place != start)
        OnAchievementOrderChanged();
}

void AchievementManager::CheckActive() {
    Definitions changed;
    for (std::size_t index = 0; index < Achievements.size(); ++index) {
        const bool active = Achievements[index]->IsActive();
        // Seen for the first time: its state is noted but not reported as a change.
        if (index >= achievementActive.size()) {
            achievementActive.push_back(active);
        } else if (achievementActive[index] != active) {
            achievementActive[index] = active;
            changed.emplace_back(Achievements[index].get());
        }
    }
    // Raised after the loop, when the record is already up to date for all of them.
    if (!changed.empty())
        AchievementsActiveChanged(changed);
}

// Checks once before the first wait, which fills the record that later rounds compare with.
Routine AchievementManager::WatchActive() {
    for (;;) {
        CheckActive();
        co_yield WaitForSeconds(ActiveCheckSeconds);
    }
}

// Stable, so achievements that compare equal keep their present relative order.
void AchievementManager::Sort() {
    std::stable_sort(sortedAchievements.begin(), sortedAchievements.end(),
                     [](const auto& a, const auto& b) { return a->CompareTo(b) < 0; });
}

void AchievementManager::CheckStored(StoredCheck& check, const StoredDictionary& states) {
    for (const auto& [key, entry] : states) {
        // A record, or a level, that went missing would be earned again and its rewards paid again.
        check.Member(key);
        const std::optional<StoredDictionary> state = check.ExpectNotNull<StoredDictionary>(states, key);
        if (!state)
            continue;
        for (const char* entry :
             {AchievementDefinition::LevelKey, AchievementDefinition::ValueKey, AchievementDefinition::ShownKey})
            check.Always(*state, entry, key + "/" + entry);
        // The level serves as an index into the ladder, so it may not be negative. One beyond the
        // ladder's end simply reads as completed.
        check.ExpectNotNull<int>(*state, AchievementDefinition::LevelKey, StoredCheck::AtLeast(0));
        check.ExpectNotNull<int>(*state, AchievementDefinition::ValueKey);
        check.ExpectNotNull<bool>(*state, AchievementDefinition::ShownKey);
    }
}

} // namespace KestrelEngine
