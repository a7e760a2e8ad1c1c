/*
 * Makes ints, floats and doubles from 64-bit draws. They all come through NextBits, which asks the
 * function set by DrawFrom, if there is one, and otherwise the generator held in Process state.
 */
#include "engine/base/Random.h"

#include "engine/base/Process.h"

#include <random>

namespace Vantor::Random {
namespace {

struct Generator {
    std::mt19937_64 bits{std::random_device()()};
    std::function<std::uint64_t()> drawnFrom;
};

// The standard fixes the generator's output but not that of its distributions, so the ranges are made here.
std::uint64_t NextBits() {
    Generator& generator = Process::State<Generator>();
    return generator.drawnFrom ? generator.drawnFrom() : generator.bits();
}

} // namespace

void Seed(std::uint64_t seed) {
    Process::State<Generator>().bits.seed(seed);
}

void DrawFrom(std::function<std::uint64_t()> bits) {
    Process::State<Generator>().drawnFrom = std::move(bits);
}

int Range(int min, int max) {
    const std::int64_t span = std::int64_t(max) - min;
    // Equal bounds would mean a modulo by zero; returning here also uses up no draw.
    if (span == 0)
        return min;
    // Range(5, 2) has span -3, so the offset is 0 to 2 and the result 5, 4 or 3.
    const auto offset = std::int64_t(NextBits() % std::uint64_t(std::abs(span)));
    return int(span > 0 ? min + offset : min - offset);
}

float Range(float min, float max) {
    return std::lerp(min, max, Value());
}

float Value() {
    constexpr int Precision = 24;
    // The divisor is the largest 24-bit value, so 1 can be reached.
    return float(NextBits() >> (64 - Precision)) / float((1 << Precision) - 1);
}

double NextDouble() {
    constexpr int Precision = 53;
    return std::ldexp(double(NextBits() >> (64 - Precision)), -Precision);
}

} // namespace Vantor::Random
