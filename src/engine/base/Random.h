#pragma once

#include <cstdint>
#include <functional>

/// The game's one source of chance: the same seed gives the same numbers on every machine. Unless seeded it starts
/// from the system's entropy. Not for secrets.
namespace Vantor::Random {

void Seed(std::uint64_t seed);
/// From now on every number is made from what `bits` gives in place of the generator's bits, e.g. a constant that
/// fixes what each draw comes to; an empty one, or a new process, brings the generator back.
void DrawFrom(std::function<std::uint64_t()> bits);

/// From `min` up to but not including `max`; `min` when they are equal.
int Range(int min, int max);
/// From `min` to `max`, both included.
float Range(float min, float max);
/// From 0 to 1, both included.
float Value();
/// From 0 up to but not including 1.
double NextDouble();

} // namespace Vantor::Random
