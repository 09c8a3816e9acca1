#pragma once

#include <cstdint>
#include <random>

/// The general pseudo-random generator. Not for dice or secrets.
namespace Platform::Random {

void Seed(std::uint64_t seed);
std::mt19937_64& Generator();

/// Uniform in [min, max); `min` when that range is empty.
int Range(int min, int max);
/// Uniform in [min, max].
double Range(double min, double max);

/// Two-dimensional Perlin noise: smooth, repeatable, in [0, 1].
double PerlinNoise(double x, double y);

} // namespace Platform::Random
