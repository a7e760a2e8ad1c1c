/*
 * Expands compact tables into the full list of thresholds and rewards for an achievement. Each
 * `Rungs` entry describes a run from `first` to `last` in equal steps. `LadderOf` writes the runs
 * out one after another without sorting, so the entries of a table must be in ascending order and
 * must not overlap.
 */
#include "life/achievements/AchievementLadders.h"

#include "city/economy/CurrencyNames.h"

#include <span>

namespace MTR {
namespace {

struct Reward {
    const char* currency;
    int amount;
    int reducedAmount;
};

constexpr Reward Cash(int amount) {
    return {CurrencyNames::Cash, amount, amount};
}

// Takes the reduced amount first, while `Reward` stores it last: `Gold(1, 2)` pays 2, or 1 when
// reduced.
constexpr Reward Gold(int reducedAmount, int amount) {
    return {CurrencyNames::Gold, amount, reducedAmount};
}

constexpr Reward OneGold = Gold(1, 1);

/// Evenly spaced thresholds that all pay the same.
struct Rungs {
    // A single threshold: equal ends let the loop in `LadderOf` run once, and a step of 1 ends it.
    constexpr Rungs(int only, Reward reward) : Rungs(only, only, 1, reward) {}
    constexpr Rungs(int first, int last, int step, Reward reward)
        : first(first), last(last), step(step), reward(reward) {}

    int first;
    int last;
    // Must be above 0, or the loop would not end.
    int step;
    Reward reward;
};

constexpr Rungs Balloons[] = {
    {5, Cash(15000)},   {10, 40, 10, OneGold},   {50, Cash(50000)},          {60, 90, 10, OneGold},
    {100, Cash(50000)}, {125, 225, 25, OneGold}, {250, 100000, 50, OneGold},
};
constexpr Rungs ChristmasGifts[] = {
    {25, OneGold}, {50, Gold(1, 2)}, {100, Gold(2, 3)}, {150, Gold(3, 4)}, {200, 250, 50, Gold(4, 5)},
};
// One rung for each hour up to the 84th.
constexpr Rungs MinutesPlayed[] = {{60, 5040, 60, Gold(1, 2)}};
constexpr Rungs People[] = {
    {50, Cash(25000)},
    {100, Cash(50000)},
    {150, Cash(75000)},
    {200, 400, 100, OneGold},
    {500, 13000, 250, OneGold},
    {13500, 20000, 500, OneGold},
    {21000, 50000, 1000, OneGold},
};
constexpr Rungs Upgrades[] = {
    {10, Cash(7500)},       {20, Cash(10000)},        {30, Cash(20000)},           {40, OneGold},
    {50, 175, 25, OneGold}, {200, 5000, 50, OneGold}, {5100, 10000, 100, OneGold},
};
constexpr Rungs Buildings[] = {
    {5, Cash(10000)}, {10, Cash(15000)}, {15, Cash(20000)},       {20, Gold(1, 2)},         {25, Cash(25000)},
    {50, Gold(1, 2)}, {75, Cash(50000)}, {100, 475, 25, OneGold}, {500, 6000, 50, OneGold}, {6100, 14900, 100, OneGold},
};
constexpr Rungs Speedups[] = {
    {5, 45, 5, OneGold},
    {50, 475, 25, Gold(1, 2)},
    {500, 6000, 50, Gold(1, 2)},
    {6100, 14900, 100, Gold(1, 2)},
};
constexpr Rungs Expansions[] = {{2, 100, 2, Gold(3, 4)}};
constexpr Rungs Rocks[] = {
    {5, 10, 5, OneGold},
    {25, OneGold},
    {50, 225, 25, Gold(1, 2)},
    {300, 9950, 50, Gold(2, 3)},
};
constexpr Rungs FullUpgrades[] = {{10, 40, 10, Gold(2, 3)}, {75, 175, 25, Gold(2, 3)}, {250, 4950, 50, Gold(2, 3)}};
// One rung is enough, since the manager resets this achievement whenever it is reached.
constexpr Rungs Videos[] = {{1, OneGold}};
constexpr Rungs Invitations[] = {{1, 49, 1, OneGold}, {50, 148, 2, OneGold}, {150, 395, 5, Gold(1, 2)}};

/// In the order of `AchievementType`.
constexpr std::span<const Rungs> Ladders[] = {Balloons, Balloons,      Buildings,   People,        People,
                                              Upgrades, MinutesPlayed, Videos,      Expansions,    Speedups,
                                              Rocks,    FullUpgrades,  Invitations, ChristmasGifts};

} // namespace

std::vector<AchievementLevel> LadderOf(AchievementType type, bool reducedGold) {
    std::vector<AchievementLevel> levels;
    // The type's value is the index, so a new type needs its ladder at the same place in
    // `Ladders`.
    for (const auto& [first, last, step, reward] : Ladders[std::size_t(type)]) {
        const Currencies amount(reward.currency, reducedGold ? reward.reducedAmount : reward.amount);
        // `last` is included: {10, 40, 10} gives 10, 20, 30 and 40.
        for (int value = first; value <= last; value += step)
            levels.emplace_back(value, amount);
    }
    return levels;
}

} // namespace MTR
