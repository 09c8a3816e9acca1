/*
 * Draws pseudo-random numbers from one generator per run, and computes gradient noise from
 * coordinates alone. Seeding and both ranges go through Generator(), so a seed is lost at EndRun()
 * and never changes the noise.
 */
#include "Platform/Engine/Random.h"

#include "Platform/Engine/PerRun.h"

#include <cmath>
#include <numbers>

namespace Platform::Random {
namespace {

struct State {
    std::mt19937_64 generator{std::random_device{}()};
};

/// The slope of the lattice point's own gradient, seen from (x, y).
double Slope(std::int64_t latticeX, std::int64_t latticeY, double x, double y)
{
    constexpr std::uint64_t directions = 256;
    auto hash = static_cast<std::uint64_t>(latticeX) * 0x9E3779B97F4A7C15U ^
                (static_cast<std::uint64_t>(latticeY) + 1) * 0xC2B2AE3D27D4EB4FU;
    hash = ((hash ^ hash >> 31U) * 0xD6E8FEB86659FD93U) >> 40U;
    const double angle = 2 * std::numbers::pi * static_cast<double>(hash % directions) / directions;
    return std::cos(angle) * (x - static_cast<double>(latticeX)) +
           std::sin(angle) * (y - static_cast<double>(latticeY));
}

double Fade(double t)
{
    // Its slope is zero at 0 and 1, so neighbouring cells join without a crease; 0.5 stays 0.5.
    return t * t * t * (t * (t * 6 - 15) + 10);
}

} // namespace

void Seed(std::uint64_t seed)
{
    Generator().seed(seed);
}

std::mt19937_64& Generator()
{
    return PerRun<State>().generator;
}

int Range(int min, int max)
{
    // The distribution includes both its ends, so Range(1, 7) draws 1 to 6. An empty range leaves
    // the generator untouched.
    return min < max ? std::uniform_int_distribution(min, max - 1)(Generator()) : min;
}

double Range(double min, double max)
{
    constexpr std::uint64_t steps = 1ULL << 53U;
    // Both ends can be drawn, so `max` itself can come up, and a double holds each step exactly.
    const auto step = std::uniform_int_distribution<std::uint64_t>(0, steps)(Generator());
    return std::lerp(min, max, static_cast<double>(step) / steps);
}

double PerlinNoise(double x, double y)
{
    const auto left = static_cast<std::int64_t>(std::floor(x));
    const auto top = static_cast<std::int64_t>(std::floor(y));
    const auto row = [&](std::int64_t latticeY) {
        return std::lerp(Slope(left, latticeY, x, y), Slope(left + 1, latticeY, x, y), Fade(x - std::floor(x)));
    };
    // The blend lies within sqrt2 / 2 of zero, so dividing by sqrt2 leaves at most 0.5 either way.
    // A lattice point gives 0.5.
    return 0.5 + std::lerp(row(top), row(top + 1), Fade(y - std::floor(y))) / std::numbers::sqrt2;
}

} // namespace Platform::Random
