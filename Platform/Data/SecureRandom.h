#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

/// Random numbers that cannot be predicted.
namespace Platform::SecureRandom {

QByteArray Bytes(int count);

/// Each number from `min` up to but not including `max` is equally likely; `min` when there is none.
int Range(int min, int max);

/// A random GUID as 36 lower-case characters.
QString NewGuid();

/// For tests: until the run ends, everything above follows from the seed.
void UseSeed(std::uint64_t seed);

} // namespace Platform::SecureRandom
