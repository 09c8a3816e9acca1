#include "Runtime/Misc/Utilities/CryptoRandom.h"

#include "Platform/Data/SecureRandom.h"
#include "Runtime/Namespaces.h"

#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace Vorlane {

int CryptoRandom::Next() const
{
    return static_cast<int>(NextUInt32() & std::numeric_limits<int>::max());
}

int CryptoRandom::Next(int minValue, int maxValue) const
{
    if (maxValue < minValue)
        throw std::out_of_range("The upper bound of a random number is below its lower bound");
    return SecureRandom::Range(minValue, maxValue);
}

double CryptoRandom::NextDouble() const
{
    return std::ldexp(NextUInt32(), -std::numeric_limits<std::uint32_t>::digits);
}

void CryptoRandom::NextBytes(std::span<std::byte> buffer) const
{
    const QByteArray bytes = SecureRandom::Bytes(static_cast<int>(buffer.size()));
    std::ranges::copy(std::as_bytes(std::span(bytes)), buffer.begin());
}

std::uint32_t CryptoRandom::NextUInt32() const
{
    return qFromLittleEndian<std::uint32_t>(SecureRandom::Bytes(sizeof(std::uint32_t)).constData());
}

} // namespace Vorlane
