/*
 * Turns random bytes into integers and fractions. Every draw goes through the one byte source set
 * at construction: `NextUInt32` refills the shared buffer from it, and the typed draws shape that
 * number, while `NextBytes` hands the caller's buffer straight to the source.
 */
#include "Runtime/Misc/Utilities/CryptoRandom.h"

#include "Platform/Data/SecureRandom.h"

#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace Vorlane {
namespace {

constexpr std::uint64_t drawCount = std::uint64_t{1} << std::numeric_limits<std::uint32_t>::digits;

void SystemBytes(std::span<std::byte> buffer)
{
    const QByteArray bytes = Platform::SecureRandom::Bytes(static_cast<int>(buffer.size()));
    std::ranges::copy(std::as_bytes(std::span(bytes)), buffer.begin());
}

} // namespace

CryptoRandom::CryptoRandom() : _rng(SystemBytes) {}

CryptoRandom::CryptoRandom(int /*seed*/) : CryptoRandom() {}

CryptoRandom::CryptoRandom(ByteSource source) : _rng(std::move(source)) {}

int CryptoRandom::Next()
{
    // Clearing the top bit keeps the result from being negative: 0xFFFFFFFF becomes 2147483647.
    return static_cast<int>(NextUInt32() & static_cast<std::uint32_t>(std::numeric_limits<int>::max()));
}

int CryptoRandom::Next(int minValue, int maxValue)
{
    if (maxValue < minValue)
        throw std::out_of_range("The upper bound of a random number is below its lower bound");
    // An empty range has to leave here, since the code below divides by its size.
    if (maxValue == minValue)
        return minValue;

    // A draw at or above the largest multiple of the range is drawn again, so that no remainder comes up more often.
    const auto range = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxValue) - minValue);
    // For a range of 6 the limit is 4294967292, so the four highest draws are rejected and each
    // remainder has 715827882 draws behind it.
    const std::uint64_t limit = drawCount / range * range;
    std::uint64_t draw = NextUInt32();
    while (draw >= limit)
        draw = NextUInt32();
    // Added in 64 bits, because the remainder alone can exceed `int` when the bounds lie far
    // apart.
    return static_cast<int>(minValue + static_cast<std::int64_t>(draw % range));
}

int CryptoRandom::Next(int maxValue)
{
    if (maxValue < 0)
        throw std::out_of_range("The upper bound of a random number is negative");
    return Next(0, maxValue);
}

double CryptoRandom::NextDouble()
{
    // A double holds all 32 bits exactly, so even the highest draw stays below 1 and is not
    // rounded up to it.
    return std::ldexp(NextUInt32(), -std::numeric_limits<std::uint32_t>::digits);
}

void CryptoRandom::NextBytes(std::span<std::byte> buffer)
{
    _rng(buffer);
}

std::uint32_t CryptoRandom::NextUInt32()
{
    _rng(_uint32Buffer);
    return qFromLittleEndian<std::uint32_t>(_uint32Buffer.data());
}

} // namespace Vorlane
