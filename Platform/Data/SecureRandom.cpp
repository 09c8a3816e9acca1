/*
 * Draws bytes from OpenSSL, or from a seeded engine once a seed is set, and builds numbers and
 * GUIDs from them. Both go through `Bytes`, so the seed kept in `PerRun` governs them too.
 */
#include "Platform/Data/SecureRandom.h"

#include "Platform/Engine/PerRun.h"

#include <QUuid>
#include <QtEndian>

#include <openssl/rand.h>

#include <algorithm>
#include <optional>
#include <random>
#include <stdexcept>

namespace Platform::SecureRandom {

namespace {

struct Source {
    std::optional<std::mt19937_64> seeded;
};

/// `Bytes` as a generator for the standard distributions.
struct Generator {
    using result_type = std::uint32_t;

    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return UINT32_MAX; }
    // A fixed byte order makes equal bytes give the same number on every platform.
    result_type operator()() const { return qFromLittleEndian<result_type>(Bytes(sizeof(result_type)).constData()); }
};

} // namespace

QByteArray Bytes(int count)
{
    QByteArray bytes(count, '\0');
    if (auto& seeded = PerRun<Source>().seeded)
        std::ranges::generate(bytes, [&] { return static_cast<char>((*seeded)()); });
    else if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), count) != 1)
        throw std::runtime_error("The system has no secure random source");
    return bytes;
}

int Range(int min, int max)
{
    Generator generator;
    // The distribution includes both of its ends, hence `max - 1`: `Range(0, 6)` gives 0 to 5. An
    // empty range draws no bytes.
    return max > min ? std::uniform_int_distribution(min, max - 1)(generator) : min;
}

QString NewGuid()
{
    // RFC 4122 reserves six of the bits to mark version 4 and its variant.
    QByteArray bytes = Bytes(16);
    // The low four bits stay random: 0xAB becomes 0x4B.
    bytes[6] = static_cast<char>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<char>((bytes[8] & 0x3F) | 0x80);
    return QUuid::fromRfc4122(bytes).toString(QUuid::WithoutBraces);
}

void UseSeed(std::uint64_t seed)
{
    // Seeding again replaces the engine, which restarts the sequence.
    PerRun<Source>().seeded.emplace(seed);
}

} // namespace Platform::SecureRandom
