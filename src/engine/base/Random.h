#pragma once

#include <cstdint>

/// The game's one source of chance: the same seed gives the same numbers on every machine. Unless seeded it starts
/// from the system's entropy. Not for secrets.
namespace Vantor::Random {

void Seed(std::uint64_t seed);

/// From `min` up to but not including `max`; `min` when they are equal.
int Range(int min, int max);
/// From `min` to `max`, both included.
float Range(float min, float max);
/// From 0 to 1, both included.
float Value();
/// From 0 up to but not including 1.
double NextDouble();

} // namespace Vantor::Random
