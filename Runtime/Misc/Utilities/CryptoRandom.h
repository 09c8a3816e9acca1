#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>

namespace Vorlane {

/// Random numbers that cannot be predicted, for identifiers and, as `Yatzy::CryptoRandom`, for the dice. Every result
/// of a draw is equally likely. Not for concurrent draws: an instance reuses one buffer.
class CryptoRandom {
public:
    /// Fills the buffer with random bytes.
    using ByteSource = std::function<void(std::span<std::byte>)>;

    /// Draws from the system's cryptographic generator.
    CryptoRandom();
    /// The same: nothing drawn here can be repeated from a seed, so the seed is ignored.
    explicit CryptoRandom(int seed);
    /// Draws from `source` instead, which lets a test choose the bytes.
    explicit CryptoRandom(ByteSource source);

    CryptoRandom(const CryptoRandom&) = default;
    CryptoRandom(CryptoRandom&&) = default;
    CryptoRandom& operator=(const CryptoRandom&) = default;
    CryptoRandom& operator=(CryptoRandom&&) = default;
    virtual ~CryptoRandom() = default;

    /// From 0 to the largest `int`, both included.
    virtual int Next();
    /// From `minValue` up to but not including `maxValue`; `minValue`, without a draw, when the two are equal.
    /// Throws std::out_of_range when `maxValue` is the smaller.
    virtual int Next(int minValue, int maxValue);
    /// From 0 up to but not including `maxValue`. Throws std::out_of_range when it is negative.
    virtual int Next(int maxValue);
    /// In [0, 1), in steps of 2^-32.
    virtual double NextDouble();
    virtual void NextBytes(std::span<std::byte> buffer);

private:
    /// Four fresh bytes, little-endian.
    std::uint32_t NextUInt32();

    ByteSource _rng;
    std::array<std::byte, sizeof(std::uint32_t)> _uint32Buffer{};
};

} // namespace Vorlane
