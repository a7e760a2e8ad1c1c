/*
 * Keeps one achievement's level, value and shown flag in a stored dictionary and works out from
 * them its progress, next target and place in the display order. The getters read that dictionary
 * afresh, so a handler called in the middle of a change sees what has been written so far. New
 * values go in through Set, which climbs the ladder and then tells the manager; ImportValues
 * writes without telling anyone. SetParent and Load must come first, because Set asks the manager
 * whether the achievement is active.
 */
#include "core/achievements/AchievementDefinition.h"

#include "core/achievements/AchievementManager.h"
#include "core/storage/StoredValue.h"
#include "engine/base/Culture.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"

#include <algorithm>
#include <tuple>

namespace KestrelEngine {

void AchievementDefinition::SetParent(AchievementManager* manager) {
    parent = manager;
}

// Writing the three entries back gives a new record its defaults and raises a negative level to 0.
// AchievementManager::CheckStored relies on this, as it expects all three in each record.
void AchievementDefinition::Load(StoredDictionary states) {
    state = Key.empty() ? StoredDictionary() : states.GetOrAddDictionary(Key);
    state.Set(LevelKey, std::max(Level(), 0));
    state.Set(ValueKey, Value());
    state.Set(ShownKey, Shown());
}

int AchievementDefinition::Level() const {
    return state.Get(LevelKey, 0);
}

int AchievementDefinition::Value() const {
    return state.Get(ValueKey, 0);
}

bool AchievementDefinition::Shown() const {
    return state.Get(ShownKey, false);
}

void AchievementDefinition::SetShown(bool shown) {
    if (shown == Shown())
        return;
    state.Set(ShownKey, shown);
    if (parent)
        parent->OnAchievementShownChanged(*this);
}

// Targets count from zero, so with rungs at 10 and 50, a level of 1 and a value of 30 this gives
// 30 / 50 = 0.6, not the 0.5 of the way between the rungs.
float AchievementDefinition::Progress() const {
    if (Levels.empty())
        return 0;
    // A target of zero would give no number, which cannot be sorted.
    if (Completed() || NextLevel()->Value == 0)
        return 1;
    return float(Value()) / float(NextLevel()->Value);
}

// Also true without any levels, since 0 >= 0. That keeps ClimbLevels from dereferencing a null
// NextLevel.
bool AchievementDefinition::Completed() const {
    return Level() >= LevelCount();
}

bool AchievementDefinition::IsActive() const {
    return parent->IsActiveAchievement(*this);
}

// Without levels the index becomes -1, which GetLevel turns into null.
const AchievementLevel* AchievementDefinition::NextLevel() const {
    return GetLevel(std::min(Level(), LevelCount() - 1));
}

const AchievementLevel* AchievementDefinition::GetLevel(int level) const {
    return level >= 0 && level < LevelCount() ? &Levels[level] : nullptr;
}

// With a modifier of 100, a value of 250 is shown as 2.5. A modifier of 0 leaves the value
// undivided.
float AchievementDefinition::ScaledValue() const {
    return ValueModifier == 0 ? float(Value()) : float(Value()) / float(ValueModifier);
}

float AchievementDefinition::ScaledTarget(int level) const {
    const AchievementLevel* target = GetLevel(level);
    return target && ValueModifier != 0 ? float(target->Value) / float(ValueModifier) : ScaledValue();
}

void AchievementDefinition::Set(int value) {
    const int oldValue = Value();
    if (!IsActive() || value == oldValue)
        return;
    // Must be stored before ClimbLevels, which compares the stored value with the targets.
    state.Set(ValueKey, value);
    const bool shownChanged = ClimbLevels();
    if (!parent)
        return;
    // Listeners hear of the levels first, then of the value, then of the shown flag. The value is
    // read again because a level listener may have changed it.
    parent->OnAchievementValueChanged(*this, oldValue, Value());
    if (shownChanged)
        parent->OnAchievementShownChanged(*this);
}

// With rungs at 10, 50 and 100, level 0 and a value of 60, this climbs twice and stops at level 2,
// since 60 < 100. Each rung is announced on its own, after its level is stored.
bool AchievementDefinition::ClimbLevels() {
    bool shownChanged = false;
    while (!Completed() && Value() >= NextLevel()->Value) {
        const int oldLevel = Level();
        state.Set(LevelKey, oldLevel + 1);
        // Collected over all rungs: from the second one on the flag is already cleared and would
        // read false.
        shownChanged |= Shown();
        state.Set(ShownKey, false);
        if (parent)
            parent->OnAchievementLevelChanged(*this, oldLevel, oldLevel + 1);
    }
    return shownChanged;
}

// Summed as double, where two ints cannot overflow.
void AchievementDefinition::Add(int amount) {
    Set(Math::ToInt(double(Value()) + amount));
}

void AchievementDefinition::ImportValues(int level, int value, bool shown) {
    // The index of the first rung above the value is the number of rungs reached, which holds only
    // for ascending targets. For rungs 10, 50, 100 and a value of 60 that is 2; with none above,
    // it is the full count, meaning completed.
    const auto next = std::ranges::find_if(Levels, [&](const AchievementLevel& rung) { return rung.Value > value; });
    const int fitting = int(next - Levels.begin());
    if (level != fitting)
        Log::Warning(Format("Correcting level of {0} from {1} to {2} (value is {3}, shown is {4})", Key, level, fitting,
                            value, shown));
    state.Set(LevelKey, fitting);
    state.Set(ValueKey, value);
    state.Set(ShownKey, shown);
}

// Writes the state directly, because Set is ignored while inactive and never lowers a level.
// Entries that are already at their start raise no event.
void AchievementDefinition::Reset() {
    if (const int oldLevel = Level(); oldLevel != 0) {
        state.Set(LevelKey, 0);
        if (parent)
            parent->OnAchievementLevelChanged(*this, oldLevel, 0);
    }
    if (const int oldValue = Value(); oldValue != 0) {
        state.Set(ValueKey, 0);
        if (parent)
            parent->OnAchievementValueChanged(*this, oldValue, 0);
    }
    SetShown(false);
}

int AchievementDefinition::CompareTo(const AchievementDefinition* other) const {
    if (!other)
        return -1;
    // Unfinished ones come first, then higher priority, progress and level, and those with a key
    // before those without.
    const auto prominence = [](const AchievementDefinition& of) {
        return std::tuple(!of.Completed(), of.Priority, of.Progress(), of.Level(), !of.Key.empty());
    };
    // The operands are swapped so that the greater tuple comes first: priority 5 against 3,
    // otherwise alike, compares 3 with 5, is less, and returns -1.
    const auto order = prominence(*other) <=> prominence(*this);
    if (order != 0)
        return order < 0 ? -1 : 1;
    return Culture::Current().Compare(Key, other->Key);
}

} // namespace KestrelEngine
