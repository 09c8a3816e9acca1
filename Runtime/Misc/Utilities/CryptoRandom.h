#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace Vorlane {

/// Random numbers that cannot be predicted, for the dice and for identifiers. Every result is equally likely.
class CryptoRandom {
public:
    /// From 0 to the largest `int`, both included.
    int Next() const;
    /// Below `maxValue`; `minValue` when the two are equal. Throws std::out_of_range when `maxValue` is the smaller.
    int Next(int minValue, int maxValue) const;
    int Next(int maxValue) const { return Next(0, maxValue); }
    /// In [0, 1).
    double NextDouble() const;
    void NextBytes(std::span<std::byte> buffer) const;

private:
    std::uint32_t NextUInt32() const;
};

} // namespace Vorlane
