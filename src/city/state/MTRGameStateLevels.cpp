// The half of MTRGameState that turns XP into levels.

#include "city/buildings/MTRBuilding.h"
#include "city/controller/CityPopups.h"
#include "city/economy/MTRVariables.h"
#include "city/state/MTRGameState.h"
#include "city/state/MTRGameStats.h"
#include "engine/base/Format.h"
#include "engine/base/Math.h"
#include "engine/base/Random.h"
#include "life/settings/MTRAudioManager.h"
#include "services/ads/CrashWatchingInterstitialManager.h"
#include "services/analytics/CityEvents.h"
#include "services/analytics/Trackers.h"

#include <bit>

namespace MTR {
namespace {

using CurrencyNames::Cash;
using CurrencyNames::Gold;
using CurrencyNames::XP;

// clang-format off
constexpr std::array<std::int64_t, 101> BASE_XP_PER_LEVEL = {
      200,   200,   230,   260,   290,   320,   350,   380,   410,   440,
      516,   599,   688,   783,   884,   991,  1104,  1223,  1348,  1479,
     1616,  1759,  1908,  2063,  2224,  2437,  2659,  2890,  3129,  3378,
     3636,  3903,  4179,  4464,  4758,  5061,  5373,  5694,  6024,  6363,
     6711,  7067,  7433,  7808,  8192,  8661,  9142,  9635, 10140, 10657,
    11186, 11727, 12279, 12844, 13421, 14010, 14611, 15224, 15849, 16486,
    17135, 17796, 18468, 19153, 19850, 20559, 21280, 22013, 22758, 23515,
    24284, 25065, 25857, 26662, 27479, 28308, 29149, 30002, 30867, 31744,
    32633, 33534, 34446, 35371, 36308, 37257, 38218, 39191, 40176, 41173,
    42182, 43203, 44235, 45280, 46337, 47406, 48487, 49580, 50685, 51802,
    52931,
};
// clang-format on

/// The steps of later levels grow with the city's income.
constexpr int LastFixedStep = 12;
constexpr int RepairedLevel = 100;
constexpr int BaseCashReward = 20000;
constexpr int CashRewardPerFiveLevels = 5000;
/// Makes up for a level that unlocks no building.
constexpr int ConsolationGold = 5;
/// A gain of XP announces at most this many level-ups, so that a city with XP far above its level neither stalls
/// nor buries the player in popups: the levels beyond are raised together and announced, with all their rewards, as
/// the last.
constexpr int MostLevelUpsAnnounced = 5;

struct FixedGold {
    int lastDigit;
    int gold;
};
/// Past the table a level ending in 0 or 5 pays a fixed gold, and any other draws from 2 to 5.
constexpr int Ten = 10;
constexpr std::array<FixedGold, 2> FixedGoldPastTheTable = {{{0, 20}, {5, 10}}};
constexpr int LeastDrawnGold = 2;
constexpr int MostDrawnGold = 5;

int GoldPastTheTable(int newLevel) {
    for (const auto& [lastDigit, gold] : FixedGoldPastTheTable)
        if (newLevel % Ten == lastDigit)
            return gold;
    return Random::Range(LeastDrawnGold, MostDrawnGold + 1);
}

/// How many levels after `from`, up to `to`, end in the digit.
std::int64_t LevelsEndingIn(int lastDigit, int from, int to) {
    return (to + Ten - lastDigit) / Ten - (from + Ten - lastDigit) / Ten;
}

/// Of the levels past the table after `from`, up to `to`. Each draw is two random bits, as uniform over the four
/// amounts as a draw of its own; summed by counting bits, a million levels take well under a millisecond.
std::int64_t GoldPastTheTable(int from, int to) {
    constexpr int BitsPerNumber = 30;
    constexpr int DrawsPerNumber = BitsPerNumber / 2;
    constexpr unsigned LowBits = 0x15555555;
    static_assert(MostDrawnGold - LeastDrawnGold == 3, "two bits a draw");
    std::int64_t gold = 0;
    std::int64_t draws = to - from;
    for (const auto& [lastDigit, fixed] : FixedGoldPastTheTable) {
        const std::int64_t levels = LevelsEndingIn(lastDigit, from, to);
        gold += fixed * levels;
        draws -= levels;
    }
    gold += LeastDrawnGold * draws;
    for (; draws > 0; draws -= DrawsPerNumber) {
        const auto used = unsigned(std::min<std::int64_t>(draws, DrawsPerNumber));
        const auto bits = unsigned(Random::Range(0, 1 << BitsPerNumber)) & ((1U << (2 * used)) - 1);
        gold += std::popcount(bits & LowBits) + 2 * std::popcount(bits & (LowBits << 1));
    }
    return gold;
}

bool UnlocksABuilding(int level) {
    return std::ranges::any_of(MTRGameStats::Instance()->AllBuildings(),
                               [level](const MTRBuilding* building) { return building->unlockLevel == level; });
}

} // namespace

void MTRGameState::SetBalance(Currencies balance) {
    // Compared before the cap, so that XP earned at the cap still counts as a gain.
    if (balance.GetValue(XP) == Balance().GetValue(XP)) {
        SetValue(BalanceKey, Capped(balance));
        return;
    }
    const Decimal surplus = balance.GetValue(XP) - XPNeededToLeave(Level());
    if (surplus > 0)
        balance -= Currencies(XP, surplus * Decimal(1 - FactorNextLevelXPDamping));
    balance = Capped(balance);
    SetValue(BalanceKey, balance);
    RaiseLevels(balance.GetValue(XP));
}

float MTRGameState::LevelProgress() {
    const float from = float(XPNeededToLeave(Level() - 1));
    const float to = float(XPNeededToLeave(Level()));
    return Math::InverseLerp(from, to, Balance().GetValue(XP).ToFloat());
}

std::int64_t MTRGameState::XPNeededForGeneratedLevel(int level) const {
    const std::int64_t lastInTable = Levels.empty() ? 0 : Levels.back().XP;
    return lastInTable + std::int64_t(level - LevelCount() + 1) * GeneratedLevelXPIncrements;
}

std::int64_t MTRGameState::XPNeededToLeave(int level) const {
    return level < LevelCount() ? Levels.at(level).XP : XPNeededForGeneratedLevel(level);
}

Decimal MTRGameState::XPIncomePerMinute(const Currencies& profitPerHour) {
    return profitPerHour.GetValue(XP) / 60;
}

void MTRGameState::RecalculateRequiredXP(int level, const Currencies& profitPerHour) {
    if (level < 0 || level >= LevelCount())
        return;
    Decimal step = level == 0 ? 0 : BASE_XP_PER_LEVEL[std::min<std::size_t>(level, BASE_XP_PER_LEVEL.size() - 1)];
    if (level > LastFixedStep) {
        const Decimal income = XPIncomePerMinute(profitPerHour);
        step += income * level * Decimal(FactorMinutesPerLevel + FactorMinutesPerLevelPerLevel * float(level));
    }
    step *= Decimal(MTRVariables::FactorForUpLevellingSpeed());
    // Never beyond what a balance holds, which a load would refuse, however great the city's income.
    const Decimal threshold = Decimal(level == 0 ? 0 : Levels[level - 1].XP) + step.Truncate();
    Levels[level].XP = std::min(threshold, MostOfACurrency).ToInt64();

    auto stored = GetValue(RequiredXPValuesKey).TryAs<StoredArray>();
    if (stored && std::size_t(level) < stored->Count())
        stored->Items()[level] = Levels[level].XP;
}

void MTRGameState::LoadRequiredXP() {
    const StoredArray stored = GetValue(RequiredXPValuesKey).Or(StoredArray());
    const int storedCount = int(stored.Count());
    for (int level = 0; level < LevelCount(); ++level)
        Levels[level].XP = level < storedCount ? stored.Items()[level].Or<std::int64_t>(0) : 0;
    if (storedCount == LevelCount())
        return;

    // Only the steps that grow with the income read it, and it walks every tile.
    const Currencies profitPerHour = Level() > LastFixedStep ? CalculateProfitPerHour() : Currencies::Zero();
    for (int level = storedCount; level <= Level(); ++level)
        RecalculateRequiredXP(level, profitPerHour);
    StoredArray thresholds;
    for (const LevelDefinition& level : Levels)
        thresholds.Add(level.XP);
    SetValue(RequiredXPValuesKey, thresholds);
}

void MTRGameState::SetUpLevelRewards() {
    const int gold = HasReducedGoldRewards() ? 1 : 2;
    for (int level = 1; level <= LevelCount(); ++level)
        Levels[level - 1].Reward = {{Cash, BaseCashReward + CashRewardPerFiveLevels * (level / 5)}, {Gold, gold}};
}

void MTRGameState::RepairXPOfLastLevel() {
    if (Level() != RepairedLevel || LevelCount() < RepairedLevel)
        return;
    Currencies balance = Balance();
    const Decimal threshold = Levels[RepairedLevel - 1].XP;
    if (balance.GetValue(XP) < threshold) {
        balance.SetValue(XP, threshold);
        SetValue(BalanceKey, balance);
    }
}

bool MTRGameState::CanLeave(int level, const Decimal& xp) const {
    // The level stops where a load stops taking it, so that what is saved always loads.
    return level < HighestLevel && xp >= XPNeededToLeave(level);
}

void MTRGameState::RaiseLevels(const Decimal& xp) {
    if (!CanLeave(Level(), xp))
        return;
    // It walks every tile. Nothing in a gain changes a building, so the thresholds and the level-up events of all its
    // levels take the same, worked out once here; the next gain works it out afresh.
    const Currencies profitPerHour = CalculateProfitPerHour();
    for (int announced = 1; CanLeave(Level(), xp); ++announced) {
        if (announced == MostLevelUpsAnnounced)
            return RaiseLevelsTogether(xp, profitPerHour);
        RaiseLevel(profitPerHour);
    }
}

void MTRGameState::RaiseLevel(const Currencies& profitPerHour) {
    const int newLevel = Level() + 1;
    RecalculateRequiredXP(newLevel, profitPerHour);
    SetLevel(newLevel);
    const Currencies reward = RewardOfReaching(newLevel);
    CelebrateLevel(newLevel, reward, profitPerHour);
}

void MTRGameState::RaiseLevelsTogether(const Decimal& xp, const Currencies& profitPerHour) {
    int level = Level();
    Currencies reward;
    // Each threshold of the table is worked out from the one before, as its level is reached.
    while (level < LevelCount() && CanLeave(level, xp)) {
        RecalculateRequiredXP(++level, profitPerHour);
        reward += RewardOfReaching(level);
    }
    // Beyond it they are evenly spaced, so that a division counts the levels.
    const int last = LastLevelPastTheTable(level, xp);
    if (last > level)
        reward += Currencies(Gold, GoldPastTheTable(level, last));
    SetLevel(last);
    CelebrateLevel(last, reward, profitPerHour);
}

int MTRGameState::LastLevelPastTheTable(int level, const Decimal& xp) const {
    if (!CanLeave(level, xp))
        return level;
    const Decimal further = ((xp - XPNeededToLeave(level)) / GeneratedLevelXPIncrements).Floor();
    return int(std::min<Decimal>(further + level + 1, HighestLevel).ToInt64());
}

Currencies MTRGameState::RewardOfReaching(int level) {
    if (level > LevelCount())
        return {Gold, GoldPastTheTable(level)};
    Currencies& reward = Levels[level - 1].Reward;
    if (level < LevelCount() && !UnlocksABuilding(level))
        TopUpGold(reward);
    return reward;
}

void MTRGameState::CelebrateLevel(int level, const Currencies& reward, const Currencies& profitPerHour) {
    Trackers::Instance().Track(LevelUp(profitPerHour));
    if (MTRAudioManager* audio = MTRAudioManager::InstanceIfAvailable())
        audio->PlayLevelUp(*this);
    GiveCurrencies(reward);
    AnnounceLevel(level, reward);
}

void MTRGameState::TopUpGold(Currencies& reward) {
    Decimal missing = ConsolationGold - reward.GetValue(Gold);
    if (HasReducedGoldRewards() && missing >= 2)
        missing -= 1;
    if (missing > 0)
        reward += Currencies(Gold, missing);
}

void MTRGameState::AnnounceLevel(int level, const Currencies& reward) {
    Trackers::Instance().Track(PlusGold("Uplevelling", reward.GetValue(Gold).ToInt(), Format("XP Level {0}", level)));
    CrashWatchingInterstitialManager::Instance().OnLevelUp(level, true);
    CityPopups::RequestLevelUp(level, reward);
}

} // namespace MTR
